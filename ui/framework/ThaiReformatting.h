#pragma once
// Thai mark placement inside the rich-text pipeline: the shared Thai pass run
// on one paragraph of a context, in place.
#include "localisation/ThaiReformatting.h"
#include "ui/framework/BidiContext.h"

namespace Corvane::UI {

class ThaiReformatting {
public:
    // Marks are judged from the paragraph's second code unit on; the first
    // only stands before the second.
    static void Process(const BidiContextSegment& segment);
};

}  // namespace Corvane::UI
