#pragma once
// A chunk whose bytes belong to a parser the caller picks. Until the caller
// asks for it, the bytes read from the file are kept and written back as
// they are.
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "core/kvs/KVSChunk.h"
#include "core/kvs/KVSTypeException.h"

namespace Corvane::Core::KVS::Data {

class KVSCustomChunk final : public IKVSChunk {
public:
    bool IsModified() const override { return m_customParser && m_customParser->IsModified(); }
    void SetIsModified(bool value) override {
        if (m_customParser) m_customParser->SetIsModified(value);
    }

    const std::vector<uint8_t>& ToBytes(bool forceReserialize) override;
    void Load(std::vector<uint8_t> data) override;

    // The parser of class T, made and loaded from the kept bytes on first use.
    template <typename T>
    T& Parse() {
        if (m_customParser) {
            if (auto* typed = dynamic_cast<T*>(m_customParser.get())) return *typed;
            const IKVSChunk& held = *m_customParser;
            throw KVSTypeException(typeid(T), typeid(held));
        }
        auto parser = std::make_unique<T>();
        if (m_loadedBytes) parser->Load(*m_loadedBytes);
        T& result = *parser;
        m_customParser = std::move(parser);
        return result;
    }

private:
    std::unique_ptr<IKVSChunk> m_customParser;
    std::optional<std::vector<uint8_t>> m_loadedBytes;
};

// Marks a class meant to be a custom chunk with its id; informational only.
struct KVSCustomChunkAttribute {
    uint16_t CustomChunkId;
};

}  // namespace Corvane::Core::KVS::Data
