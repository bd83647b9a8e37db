// Caret geometry of the editable field: text index <-> place on screen over
// the generator's per-character records, caret moves through mixed-direction
// text, the caret and highlight meshes, the input method's window position
// and the scrolling of the text inside the viewport.
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/TextInput.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VertexHelper.h"
#include "ui/framework/input/SmartTextInputField.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/text/SmartTextGenerator.h"

namespace Corvane::UI {

namespace {

// Borrowed references to the generator's arrays, so a Records must not outlive its generator.
// Three kinds of index meet here: the text index (RawCharIndex), the visible index in text order
// (chars), and the display position from left to right. render leads from display position to
// visible index, rawToVisible from text index to visible index.
struct Records {
    const SimpleDynamicArray<InputFieldLineData>& lines;
    const SimpleDynamicArray<InputFieldCharData>& chars;
    const SimpleDynamicArray<int>& render;
    const SimpleDynamicArray<int>& rawToVisible;
};

Records RecordsOf(const SmartTextGenerator& g) {
    return {*g.InputFieldLines(), *g.InputFieldVisibleTextOrderedChars(), *g.InputFieldRenderToVisibleTextCharIndices(),
            *g.InputFieldRawToVisibleTextCharIndices()};
}

int LineOf(const Records& r, int visibleIndex) {
    for (int i = 0; i < r.lines.Length(); ++i)
        if (r.lines[i].End > visibleIndex) return i;
    return r.lines.Length() - 1;
}

// Where the caret stands before visible character v, in generator pixels.
float CursorX(const SmartTextGenerator& g, const Records& r, int v, int line) {
    const InputFieldCharData& c = r.chars[v];
    const InputFieldLineData& data = r.lines[line];
    const bool rtl = g.IsBaseDirectionRTL(c.RawCharIndex);
    // The line's start goes to the outer edge of whatever is displayed there, found through
    // render. The first character in the text may be drawn elsewhere when the line opens with a
    // run of the opposite direction.
    if (v == data.Start) return rtl ? r.chars[r.render[data.End - 1]].X2 : r.chars[r.render[data.Start]].X1;
    // The last record stands for the line's end and goes to the opposite outer edge. It is tested
    // second, so on a line with one record the start rule wins.
    if (v == data.End - 1) return rtl ? r.chars[r.render[data.Start]].X1 : r.chars[r.render[v]].X2;
    const InputFieldCharData& previous = r.chars[v - 1];
    // Inside a run the caret stands where the character begins: one from 10 to 20 gives 10 left to
    // right and 20 right to left.
    if (previous.IsRTL == c.IsRTL) return c.IsRTL ? c.X2 : c.X1;
    // Where the direction changes the caret keeps to the trailing edge of
    // the character before it.
    return c.IsRTL ? previous.X2 : previous.X1;
}

Engine::Color32 ToColor32(Engine::Color c) {
    // Clamped before the cast because a byte wraps: 1.2 would scale to 306 and could end up as 50.
    // Rounding brings 50/255 back to 50 where truncation might give 49.
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

// The text's generator with records of the text as it stands now: the
// label may have changed since the canvas last laid it out, and a key
// handled in the same frame must move over the new text.
SmartTextGenerator* SmartTextInputField::Generator() const {
    SmartText* text = textComponent();
    // Callers read null as having no geometry: they fall back to 0, the text's end or a step of
    // one index, or draw nothing.
    if (!text || !text->activeFont() || !text->rectTransform()) return nullptr;
    SmartTextGenerationSettings settings = text->GetGenerationSettings(text->rectTransform()->rect().size());
    settings.cacheForInputField = text->cacheForInputField();
    SmartTextGenerator& generator = text->cachedSmartTextGenerator();
    // One key can come here several times: LineUpCharacterPosition() asks for the generator itself
    // and again through its helpers. Text and settings must not change in between, or an index
    // from one call would not fit the records of the next.
    generator.Populate(text->text(), settings, text->imageSet());
    // Because an empty set of records is reported as null, callers may index the first one and
    // clamp to Length() - 1 without a test of their own.
    if (!generator.InputFieldLines() || generator.InputFieldVisibleTextOrderedChars()->Length() == 0) return nullptr;
    return &generator;
}

int SmartTextInputField::VisibleIndexOf(int textIndex) const {
    SmartTextGenerator* g = Generator();
    if (!g) return 0;
    const auto& map = *g->InputFieldRawToVisibleTextCharIndices();
    // Must come before the clamp, as std::clamp with bounds 0 and -1 is undefined.
    if (map.Length() == 0) return 0;
    const int visible = map[std::clamp(textIndex, 0, map.Length() - 1)];
    return std::clamp(visible, 0, g->InputFieldVisibleTextOrderedChars()->Length() - 1);
}

// ---------------------------------------------------------------- lines

int SmartTextInputField::DetermineCharacterLine(int visibleIndex) const {
    SmartTextGenerator* g = Generator();
    if (!g) return -1;
    const auto& lines = *g->InputFieldLines();
    for (int i = 0; i < lines.Length(); ++i)
        if (lines[i].End > visibleIndex) return i;
    return lines.Length() - 1;
}

// Answers -1 above the first line and the line count below the last, which
// GetCharacterIndexFromPosition() turns into the start and the end of the text. y grows upwards; a
// line reaches from Y1 at its bottom to Y2 at its top.
int SmartTextInputField::GetUnclampedCharacterLineFromPosition(float y) const {
    if (!multiLine()) return 0;
    SmartTextGenerator* g = Generator();
    if (!g) return 0;
    const auto& lines = *g->InputFieldLines();
    y *= textComponent()->pixelsPerUnit();
    float lastBottom = 0.0f;
    for (int i = 0; i < lines.Length(); ++i) {
        const InputFieldLineData& line = lines[i];
        // The point is in the gap above line i, and the middle of the gap decides. If the line
        // above ends at -20 and this one starts at -24, the middle is -22: y = -21 goes to line i
        // - 1 and y = -23 to line i.
        if (y > line.Y2) return y > line.Y2 - (line.Y2 - lastBottom) / 2.0f ? i - 1 : i;
        if (y > line.Y1) return i;
        lastBottom = line.Y1;
    }
    return lines.Length();
}

// ---------------------------------------------------------------- point to index

int SmartTextInputField::GetCharacterIndexFromPosition(Engine::Vector2 pos) const {
    SmartTextGenerator* g = Generator();
    if (!g || g->InputFieldLines()->Length() == 0) return 0;
    const Records r = RecordsOf(*g);
    const int line = GetUnclampedCharacterLineFromPosition(pos.y);
    if (line < 0) return 0;
    if (line >= r.lines.Length()) return static_cast<int>(m_Text.size());

    const int start = r.lines[line].Start;
    const int end = r.lines[line].End;
    if (end <= start) return r.chars[std::min(start, r.chars.Length() - 1)].RawCharIndex;
    const float x = pos.x * textComponent()->pixelsPerUnit();
    const bool rtlBase = g->IsBaseDirectionRTL(r.chars[start].RawCharIndex);
    // Walks display positions from left to right, so the first character edge beyond x settles the
    // answer. In text order x would jump back and forth in mixed text.
    for (int p = start; p < end; ++p) {
        const int v = r.render[p];
        const InputFieldCharData& c = r.chars[v];
        if (p == start && x < c.X1) return rtlBase ? r.chars[end - 1].RawCharIndex : r.chars[start].RawCharIndex;
        // Index just behind this character in the text. It is read from the next record, whose
        // text index need not be one higher; the line's last record has no successor on the line
        // and adds one.
        const int after = v >= end - 1 ? c.RawCharIndex + 1 : r.chars[v + 1].RawCharIndex;
        // The nearer edge wins, and the direction says which index it stands for. For a character
        // from 10 to 20 with index 3, followed by 4, x = 12 gives 3 left to right and 4 right to
        // left; x = 17 gives the reverse.
        if (x < (c.X1 + c.X2) / 2.0f) return c.IsRTL ? after : c.RawCharIndex;
        if (x < c.X2) return c.IsRTL ? c.RawCharIndex : after;
    }
    // Right of everything. A left-to-right line answers with its last record and not with the
    // index after it, which belongs to the next line and would draw the caret there.
    return rtlBase ? r.chars[start].RawCharIndex : r.chars[end - 1].RawCharIndex;
}

// Takes a visible index, so a text index goes through VisibleIndexOf() first. The resulting x is
// in generator pixels and has to be divided by pixelsPerUnit before drawing.
SmartTextInputField::CursorPosition SmartTextInputField::GetCursorPosition(int visibleIndex) const {
    CursorPosition out;
    SmartTextGenerator* g = Generator();
    if (!g || g->InputFieldLines()->Length() == 0) return out;
    const Records r = RecordsOf(*g);
    const int v = std::clamp(visibleIndex, 0, r.chars.Length() - 1);
    out.line = LineOf(r, v);
    out.data = r.lines[out.line];
    out.x = CursorX(*g, r, v, out.line);
    return out;
}

// ---------------------------------------------------------------- vertical moves

int SmartTextInputField::GetNearestCharacterAtLine(float x, const InputFieldLineData& line) const {
    SmartTextGenerator* g = Generator();
    if (!g || line.End <= line.Start) return 0;
    const Records r = RecordsOf(*g);
    const int index = LineOf(r, line.Start);
    int best = line.Start;
    float bestDistance = std::fabs(CursorX(*g, r, best, index) - x);
    for (int v = line.Start + 1; v < line.End; ++v) {
        const float distance = std::fabs(CursorX(*g, r, v, index) - x);
        // Compares the places where the caret would be drawn, not character boxes. The strict test
        // keeps the lower index on a tie: with carets at 0, 10 and 20, x = 14 picks the one at 10,
        // and so does x = 15.
        if (distance < bestDistance) {
            best = v;
            bestDistance = distance;
        }
    }
    return (*g->InputFieldVisibleTextOrderedChars())[best].RawCharIndex;
}

// The column aimed for is the caret's x at this moment, worked out again for each move and not
// remembered from an earlier line.
int SmartTextInputField::LineUpCharacterPosition(int originalPos, bool goToFirstChar) const {
    SmartTextGenerator* g = Generator();
    if (!g) return 0;
    const int v = VisibleIndexOf(originalPos);
    if (v >= g->CharacterCount()) return 0;
    const int line = DetermineCharacterLine(v);
    if (line <= 0) return goToFirstChar ? 0 : originalPos;
    return GetNearestCharacterAtLine(GetCursorPosition(v).x, (*g->InputFieldLines())[line - 1]);
}

int SmartTextInputField::LineDownCharacterPosition(int originalPos, bool goToLastChar) const {
    const int length = static_cast<int>(m_Text.size());
    SmartTextGenerator* g = Generator();
    if (!g) return length;
    const int v = VisibleIndexOf(originalPos);
    if (v >= g->CharacterCount()) return length;
    const int line = DetermineCharacterLine(v);
    const auto& lines = *g->InputFieldLines();
    if (line + 1 < lines.Length()) return GetNearestCharacterAtLine(GetCursorPosition(v).x, lines[line + 1]);
    return goToLastChar ? length : originalPos;
}

// Without shift a selection first collapses to its lower end and the move goes on from there. In
// MoveLeft() the collapse is the whole move.
void SmartTextInputField::MoveUp(bool shift, bool goToFirstChar) {
    if (hasSelection() && !shift) {
        const int to = std::min(caretPositionInternal(), caretSelectPositionInternal());
        SetCaretPositionInternal(to);
        SetCaretSelectPositionInternal(to);
    }
    // Read after the collapse, so the line is counted from the new caret.
    const int position = multiLine() ? LineUpCharacterPosition(caretSelectPositionInternal(), goToFirstChar) : 0;
    SetCaretSelectPositionInternal(position);
    if (!shift) SetCaretPositionInternal(position);
}

void SmartTextInputField::MoveDown(bool shift, bool goToLastChar) {
    if (hasSelection() && !shift) {
        const int to = std::max(caretPositionInternal(), caretSelectPositionInternal());
        SetCaretPositionInternal(to);
        SetCaretSelectPositionInternal(to);
    }
    // Like MoveUp(), but counted from the higher end of a former selection, so the caret leaves
    // the selection downwards.
    const int position = multiLine() ? LineDownCharacterPosition(caretSelectPositionInternal(), goToLastChar)
                                     : static_cast<int>(m_Text.size());
    SetCaretSelectPositionInternal(position);
    if (!shift) SetCaretPositionInternal(position);
}

// ---------------------------------------------------------------- line ends

void SmartTextInputField::MoveTextStart(bool shift, bool ctrl) {
    int position = 0;
    // Without ctrl the target is the start of the line that holds the moving end. Index 0 remains
    // as the answer for ctrl and for a field without a layout.
    if (!ctrl) {
        if (SmartTextGenerator* g = Generator()) {
            const int line = DetermineCharacterLine(VisibleIndexOf(caretSelectPositionInternal()));
            if (line >= 0)
                position = (*g->InputFieldVisibleTextOrderedChars())[(*g->InputFieldLines())[line].Start].RawCharIndex;
        }
    }
    SetCaretSelectPositionInternal(position);
    if (!shift) SetCaretPositionInternal(position);
    UpdateLabel();
}

// Goes to the line's last record, End - 1, because End is already on the next line: with lines [0,
// 3) and [3, 6) a caret on the first line goes to visible index 2, which RawCharIndex turns into a
// text index.
void SmartTextInputField::MoveTextEnd(bool shift, bool ctrl) {
    int position = static_cast<int>(m_Text.size());
    if (!ctrl) {
        if (SmartTextGenerator* g = Generator()) {
            const int line = DetermineCharacterLine(VisibleIndexOf(caretSelectPositionInternal()));
            if (line >= 0)
                position = (*g->InputFieldVisibleTextOrderedChars())[(*g->InputFieldLines())[line].End - 1].RawCharIndex;
        }
    }
    SetCaretSelectPositionInternal(position);
    if (!shift) SetCaretPositionInternal(position);
    UpdateLabel();
}

// ---------------------------------------------------------------- horizontal moves

void SmartTextInputField::MoveLeft(bool shift, CaretMoveMode mode) {
    // Dropping the selection uses up the key: a selection from 2 to 7 leaves the caret at 2, not
    // at 1.
    if (hasSelection() && !shift) {
        const int to = std::min(caretPositionInternal(), caretSelectPositionInternal());
        SetCaretPositionInternal(to);
        SetCaretSelectPositionInternal(to);
        return;
    }
    const int focus = caretSelectPositionInternal();
    int position = focus - 1;
    if (mode == CaretMoveMode::Word) position = FindPrevWordBegin(focus);
    if (mode == CaretMoveMode::RenderOrder) position = RenderOrderLeft(focus);
    SetCaretSelectPositionInternal(position);
    if (!shift) SetCaretPositionInternal(position);
}

void SmartTextInputField::MoveRight(bool shift, CaretMoveMode mode) {
    // The caret stops at the higher end here, so a selection from 2 to 7 leaves it at 7.
    if (hasSelection() && !shift) {
        const int to = std::max(caretPositionInternal(), caretSelectPositionInternal());
        SetCaretPositionInternal(to);
        SetCaretSelectPositionInternal(to);
        return;
    }
    const int focus = caretSelectPositionInternal();
    int position = focus + 1;
    if (mode == CaretMoveMode::Word) position = FindNextWordBegin(focus);
    if (mode == CaretMoveMode::RenderOrder) position = RenderOrderRight(focus);
    SetCaretSelectPositionInternal(position);
    if (!shift) SetCaretPositionInternal(position);
}

// One step to the left on the screen. At the text end of a left-to-right
// paragraph the step starts from the end marker like from any character:
// reading the last display position there would name the marker itself and
// the caret would never leave the end.
int SmartTextInputField::RenderOrderLeft(int f) const {
    SmartTextGenerator* g = Generator();
    if (!g) return f - 1;
    const Records r = RecordsOf(*g);
    const int n = static_cast<int>(m_Text.size());
    // These two tests catch the paragraph's left edge: the text's end when it runs right to left,
    // its start when it runs left to right. In an empty text index 0 is both, so one of them
    // applies and the caret stays.
    if (f >= n && g->IsBaseDirectionRTL(f)) return f;
    if (f == 0 && !g->IsBaseDirectionRTL(0)) return f;
    const InputFieldCharData& c = r.chars[VisibleIndexOf(f)];
    const int at = c.RenderOrderCharIndex;
    const bool base = g->IsBaseDirectionRTL(c.RawCharIndex);
    if (at - 1 < 0) return base ? n : 0;
    const InputFieldCharData& q = r.chars[r.render[at - 1]];
    // Entering a run of the opposite direction skips its nearest character, because CursorX()
    // draws the caret before that one at the edge of the character ahead of the run. Take indices
    // 0 to 6 displayed as 0 1 4 3 2 5 6 in a left-to-right paragraph, with 2 to 4 right to left: a
    // step from 5 meets 2 and returns 3.
    if (at - 1 >= 1 && q.IsRTL != base && q.IsRTL != c.IsRTL) return r.chars[r.render[at - 2]].RawCharIndex;
    return q.RawCharIndex;
}

// One step to the right on the screen; at the end of a right-to-left
// paragraph it starts from the end marker, as RenderOrderLeft does.
int SmartTextInputField::RenderOrderRight(int f) const {
    SmartTextGenerator* g = Generator();
    if (!g) return f + 1;
    const Records r = RecordsOf(*g);
    const int n = static_cast<int>(m_Text.size());
    const int count = r.chars.Length();
    if (f >= n && !g->IsBaseDirectionRTL(f)) return f;
    if (f == 0 && g->IsBaseDirectionRTL(0)) return f;
    const InputFieldCharData& c = r.chars[VisibleIndexOf(f)];
    const int at = c.RenderOrderCharIndex;
    const bool base = g->IsBaseDirectionRTL(c.RawCharIndex);
    // In a left-to-right text with every character visible, display position n is the end marker:
    // in "abc" the step from position 2 finds 3 == n and returns 3.
    if (at + 1 == n || at + 1 >= count) return base ? 0 : n;
    const InputFieldCharData& q = r.chars[r.render[at + 1]];
    // Skips as RenderOrderLeft() does. In the example given there, a step right from 1 meets 4,
    // the last character of the run, and returns 3.
    if (at + 2 < count && q.IsRTL != base && q.IsRTL != c.IsRTL) return r.chars[r.render[at + 2]].RawCharIndex;
    return q.RawCharIndex;
}

// ---------------------------------------------------------------- drawing

void SmartTextInputField::UpdateGeometry() {
    // The phone keyboard shows the text itself.
    if (!InPlaceEditing() && !shouldHideMobileInput()) return;
    Engine::CanvasRenderer* renderer = caretRenderer();
    if (!renderer) return;
    if (!m_Mesh) m_Mesh = std::make_unique<Engine::CanvasMesh>();
    OnFillVBO(*m_Mesh);
    renderer->SetMesh(*m_Mesh);
}

// Without focus, without a label or with the caret blinked off the helper stays empty, and the
// mesh is filled all the same: that is what removes the previous caret or highlight.
void SmartTextInputField::OnFillVBO(Engine::CanvasMesh& mesh) {
    Engine::VertexHelper vh;
    SmartText* text = textComponent();
    if (isFocused() && text) {
        const Engine::Vector2 roundingOffset = text->PixelAdjustPoint({0.0f, 0.0f});
        if (!hasSelection())
            GenerateCaret(vh, roundingOffset);
        else
            GenerateHighlight(vh, roundingOffset);
    }
    vh.FillMesh(mesh);
}

void SmartTextInputField::CreateCursorVerts() {
    m_CursorVerts.assign(4, Engine::UIVertex::simpleVert());
    for (Engine::UIVertex& v : m_CursorVerts) v.uv0 = {0.0f, 0.0f, 0.0f, 0.0f};
}

// Does more than build the mesh: it also places the input method's window and scrolls the text.
// Both come after the early returns, so a caret that is blinked off triggers neither.
void SmartTextInputField::GenerateCaret(Engine::VertexHelper& vh, Engine::Vector2) {
    if (!m_CaretVisible) return;
    if (m_CursorVerts.empty()) CreateCursorVerts();
    SmartTextGenerator* g = Generator();
    if (!g) return;
    const CursorPosition cursor = GetCursorPosition(VisibleIndexOf(caretPositionInternal()));
    if (cursor.line < 0) return;
    // Converts generator pixels to the text's units. At 2 pixels per unit a caret at pixel 30
    // stands at 15 and, with a width of 1, ends at 16.
    const float u = 1.0f / textComponent()->pixelsPerUnit();
    const float x = cursor.x * u;
    const float w = static_cast<float>(m_CaretWidth);
    const float top = cursor.data.Y2 * u;
    const float bottom = cursor.data.Y1 * u;
    const Engine::Color32 colour = ToColor32(caretColor());
    const Engine::Vector3 corners[4] = {{x, top, 0}, {x + w, top, 0}, {x + w, bottom, 0}, {x, bottom, 0}};
    for (int i = 0; i < 4; ++i) {
        m_CursorVerts[static_cast<size_t>(i)].position = corners[i];
        m_CursorVerts[static_cast<size_t>(i)].color = colour;
    }
    vh.AddUIVertexQuad(m_CursorVerts);

    if (m_ShouldUpdateIMEWindowPosition || cursor.line != m_PreviousIMEInsertionLine) UpdateImeWindowPosition(cursor.line);
    UpdateTextComponentPositionToContainSelection(x, top, top - bottom);
}

// The input method opens its window at the caret, in screen pixels from
// the top-left corner.
void SmartTextInputField::UpdateImeWindowPosition(int line) {
    m_ShouldUpdateIMEWindowPosition = false;
    m_PreviousIMEInsertionLine = line;
    Engine::RectTransform* caret = caretRectTrans.get();
    SmartText* text = textComponent();
    if (!caret || !text || m_CursorVerts.empty()) return;
    // An overlay canvas is drawn directly in screen pixels, so the camera stays null for it. The
    // other modes use the canvas's camera or, failing that, the main one.
    const Engine::Camera* camera = nullptr;
    if (Engine::Canvas* canvas = text->canvas(); canvas && canvas->renderMode() != Engine::RenderMode::ScreenSpaceOverlay)
        camera = canvas->worldCamera() ? canvas->worldCamera() : Engine::Camera::main();
    const Engine::Vector3 world = caret->TransformPoint(m_CursorVerts[0].position);
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    // Screen y counts from the bottom and the window position from the top: on a screen 1080 high,
    // 1000 becomes 80.
    const Engine::Vector2 position{screen.x, static_cast<float>(Engine::Screen::height()) - screen.y};
    if (Engine::EventSystem* es = Engine::EventSystem::current())
        if (Engine::BaseInputModule* module = es->currentInputModule())
            if (Engine::BaseInput* input = module->input()) input->SetCompositionCursorPos(position);
    Engine::TextInput::SetCompositionCursorPos(position);
}

void SmartTextInputField::GenerateHighlight(Engine::VertexHelper& vh, Engine::Vector2 roundingOffset) {
    SmartTextGenerator* g = Generator();
    if (!g || g->InputFieldLines()->Length() == 0) return;
    const Records r = RecordsOf(*g);
    const int a = VisibleIndexOf(caretPositionInternal());
    const int f = VisibleIndexOf(caretSelectPositionInternal());
    const int s = std::min(a, f);
    const int e = std::max(a, f);
    Engine::UIVertex vert = Engine::UIVertex::simpleVert();
    vert.uv0 = {0.0f, 0.0f, 0.0f, 0.0f};
    vert.color = ToColor32(m_SelectionColor);
    const float u = 1.0f / textComponent()->pixelsPerUnit();

    // Runs of one direction on one line each get a rectangle.
    int line = std::max(DetermineCharacterLine(s), 0);
    int runStart = s;
    bool lastRunRtl = r.chars[s].IsRTL;
    for (int v = s + 1; v < e; ++v) {
        // The finished run is drawn before the line number moves on, as the rectangle takes its
        // height from that line. Selecting 2 up to but not including 8, in one direction with a
        // line end at 5, draws 2 to 4 here and 5 to 7 after the loop.
        if (v == r.lines[line].End) {
            DrawSelectionRect(vh, roundingOffset, vert, u, r.lines[line], r.chars[runStart], r.chars[v - 1]);
            lastRunRtl = r.chars[runStart].IsRTL;
            runStart = v;
            if (line + 1 < r.lines.Length()) ++line;
        } else if (r.chars[v].IsRTL != r.chars[runStart].IsRTL) {
            DrawSelectionRect(vh, roundingOffset, vert, u, r.lines[line], r.chars[runStart], r.chars[v - 1]);
            lastRunRtl = r.chars[runStart].IsRTL;
            runStart = v;
        }
    }
    // The last run has no following character to close it. max() covers two ends that share one
    // visible index: with s = e = 4 it takes 4, not 3.
    DrawSelectionRect(vh, roundingOffset, vert, u, r.lines[line], r.chars[runStart], r.chars[std::max(e - 1, runStart)]);
    lastRunRtl = r.chars[runStart].IsRTL;

    // Keep the moving end of the selection in view.
    const int k = std::max(a <= f ? f - 1 : f, 0);
    const InputFieldLineData& kLine = r.lines[std::max(DetermineCharacterLine(k), 0)];
    // Picks the edge towards which the selection grows. Dragged forwards through left-to-right
    // text both sides of the test are false, so X2 is taken; dragged backwards it is X1. In
    // right-to-left text the two swap.
    const float x = lastRunRtl == (a > f) ? r.chars[k].X2 : r.chars[k].X1;
    UpdateTextComponentPositionToContainSelection(x * u, kLine.Y2 * u, (kLine.Y2 - kLine.Y1) * u);
}

void SmartTextInputField::DrawSelectionRect(Engine::VertexHelper& vh, Engine::Vector2 roundingOffset,
                                            const Engine::UIVertex& vert, float unitsPerPixel,
                                            const InputFieldLineData& line, const InputFieldCharData& first,
                                            const InputFieldCharData& last) {
    // In a right-to-left run the first character is the rightmost: first from 30 to 40 and last
    // from 10 to 20 give a rectangle from 10 to 40.
    const float left = first.IsRTL ? last.X1 : first.X1;
    const float right = first.IsRTL ? first.X2 : last.X2;
    // Earlier runs already have corners in the helper, so the triangles count from here; starting
    // at 0 would reuse the first rectangle's corners.
    const int base = vh.currentVertCount();
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {line.Y2, line.Y2, line.Y1, line.Y1};
    for (int i = 0; i < 4; ++i) {
        Engine::UIVertex v = vert;
        v.position = {xs[i] * unitsPerPixel + roundingOffset.x, ys[i] * unitsPerPixel + roundingOffset.y, 0.0f};
        vh.AddVert(v);
    }
    vh.AddTriangle(base, base + 1, base + 2);
    vh.AddTriangle(base + 2, base + 3, base);
}

// ---------------------------------------------------------------- scrolling

// Moves the text inside the viewport so that the target (the top of its
// line at tx, ty, in the text's space) stays visible, never further than
// the text's size and alignment allow.
void SmartTextInputField::UpdateTextComponentPositionToContainSelection(float targetX, float targetY,
                                                                         float lineHeight) {
    SmartText* text = textComponent();
    Engine::RectTransform* viewport = textViewport();
    SmartTextGenerator* g = Generator();
    if (!text || !viewport || !g || !text->rectTransform()) return;
    Engine::RectTransform* textRect = text->rectTransform();
    const Engine::Rect r = viewport->rect();
    const Engine::Vector2 target{targetX, targetY};
    Engine::Vector2 delta;
    if (m_isLastActionDelete) {
        // After a deletion the caret keeps its place on the screen.
        delta = m_LastTargetPosition - target;
        // Overwritten after the subtraction, which needs the old value. A target that went from
        // 100 to 90 gives a delta of 10, so the text moves right by as much as the caret moved
        // left in it.
        m_LastTargetPosition = target;
        m_isLastActionDelete = false;
    } else {
        m_LastTargetPosition = target;
        const Engine::Vector3 world = textRect->TransformPoint({targetX, targetY, 0.0f});
        const Engine::Vector3 point = viewport->InverseTransformPoint(world);
        // Inside the viewport the delta is zero. With a viewport from 0 to 200, a target at 230 is
        // pulled to 200 and the text moves by -30.
        const float x = std::clamp(point.x, r.xMin(), r.xMin() + r.width);
        // The target is the top of its line, so the lower bound is one line height above the
        // viewport's bottom. min() matters when the line is taller than the viewport: std::clamp
        // requires its lower bound not to exceed the upper.
        const float y = std::clamp(point.y, std::min(r.yMin() + lineHeight, r.yMin() + r.height), r.yMin() + r.height);
        delta = {x - point.x, y - point.y};
    }

    Engine::Vector2 position = textRect->anchoredPosition() + delta;
    const float ppu = text->pixelsPerUnit();
    const Engine::Vector2 size{g->ComputedDimension().x / ppu, g->ComputedDimension().y / ppu};
    const int alignment = static_cast<int>(text->alignment());
    // Alignment values count three to a row from the upper left, so 5 is column 2 and row 1:
    // right-aligned, in the middle.
    const float column = static_cast<float>(alignment % 3);
    const float row = static_cast<float>(alignment / 3);
    // The alignment shares out the overflow. Text 300 wide in a viewport of 200 may stand from
    // -100 to 0 when left-aligned, -50 to 50 when centred and 0 to 100 when right-aligned. Text
    // that fits has both limits at 0, which overrides the delta.
    position.x = std::clamp(position.x, std::min(r.width - size.x, 0.0f) * (1.0f - column / 2.0f),
                            std::max(size.x - r.width, 0.0f) * (column / 2.0f));
    // The signs are turned round because y grows upwards: top-aligned text 300 high in a viewport
    // of 200 may be raised by 0 to 100.
    position.y = std::clamp(position.y, std::min(r.height - size.y, 0.0f) * (row / 2.0f),
                            std::max(size.y - r.height, 0.0f) * (1.0f - row / 2.0f));
    textRect->SetAnchoredPosition(position);
    AssignPositioningIfNeeded();
}

}  // namespace Corvane::UI
