/*
 * Runs the shared Thai pass in place on a segment's text; segments shorter than two units have no
 * second unit to judge.
 */
#include "ui/framework/ThaiReformatting.h"

namespace Corvane::UI {

void ThaiReformatting::Process(const BidiContextSegment& segment) {
    if (segment.End - segment.Start < 2) return;
    Localisation::ThaiReformatting::FixMarks(segment.Context->Text.data(), static_cast<size_t>(segment.Start),
                                             static_cast<size_t>(segment.Start + 1), static_cast<size_t>(segment.End));
}

}  // namespace Corvane::UI
