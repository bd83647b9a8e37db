#include "engine/content/EngineContentTypes.h"

#include "engine/content/AssetBundleManifest.h"
#include "engine/content/ContentType.h"
#include "engine/content/Template.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/Vector4.h"

namespace Engine {

void RegisterEngineContentTypes() {
    ContentType<Vector2>("Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
    ContentType<Vector3>("Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
    ContentType<Vector4>("Vector4")
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w);
    ContentType<Quaternion>("Quaternion")
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w);
    ContentType<Color>("Color").Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    ContentType<Rect>("Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
    ContentType<Transform>("Transform")
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
    Template::Register();
    AssetBundleManifest::Register();
}

}  // namespace Engine
