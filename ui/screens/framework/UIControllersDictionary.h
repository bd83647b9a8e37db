#pragma once
// The authored tables keyed by screen id: the screen template serving each
// id (held by the UI data root), and screen data by id.
#include <map>
#include <memory>

#include "engine/content/TemplateRef.h"
#include "ui/screens/framework/UIControllerBase.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Data {

class UIViewData;

using UIControllersDictionary = std::map<VitrelUIId, Engine::TemplateRef<Mirel::UI::UIControllerBase>>;
using UIScreenDataDictionary = std::map<VitrelUIId, std::shared_ptr<UIViewData>>;

}  // namespace Vitrel::UI::Data
