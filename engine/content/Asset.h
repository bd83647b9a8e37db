#pragma once
// The roots of everything content creates.
//  - ContentObject: any object read from content by its "$type" (data
//    assets, and plain objects held polymorphically by a member).
//  - Asset: something loaded by path and held by the resource cache; its
//    name is the file name without folder or extension.
//  - DataAsset: an authored data asset (tuning, registries, libraries); game
//    types derive from it and register their fields (ContentType.h).
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;

class ContentObject {
public:
    virtual ~ContentObject() = default;
};

class Asset : public ContentObject {
public:
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The resource path it was loaded by; empty for assets made in code.
    const std::string& resourcePath() const { return m_resourcePath; }

    // The engine object this asset stands for (a texture, a sprite), asked
    // for by that object's type; null for plain assets.
    virtual std::shared_ptr<Object> engineObject() const { return nullptr; }
    // The named objects made with this asset (the sprites of a sheet), for
    // loads that ask for sub-assets.
    virtual void CollectSubAssets(std::vector<std::shared_ptr<Asset>>& out) const { (void)out; }

private:
    friend class Resources;
    std::string m_name;
    std::string m_resourcePath;
};

class DataAsset : public Asset {};

}  // namespace Engine
