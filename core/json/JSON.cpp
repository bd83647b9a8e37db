#include "core/json/JSON.h"

#include "base/Assert.h"
#include "base/Exceptions.h"
#include "core/json/JSONParser.h"
#include "core/json/JSONSerialiser.h"

namespace Corvane::Core {

namespace {

// The length of the last text on this thread that made the buffer pass the
// keep limit, 0 before any.
int64_t& LastLargeTextLength() {
    thread_local int64_t s_length = 0;
    return s_length;
}

// Lends the thread's output buffer to one serialisation. A buffer that grew
// to the keep limit or beyond is cut back to its earlier length, so one
// large text does not pin its memory to the thread.
class ThreadBufferLease {
public:
    ThreadBufferLease()
        : m_buffer(JSON::Serialiser::ThreadBuffer()), m_previousLength(m_buffer.size()) {}
    ~ThreadBufferLease() {
        if (static_cast<int64_t>(m_buffer.size()) < JSON::Serialiser::kMaxKeptBufferLength) return;
        m_buffer.resize(m_previousLength);
        m_buffer.shrink_to_fit();
    }
    ThreadBufferLease(const ThreadBufferLease&) = delete;
    ThreadBufferLease& operator=(const ThreadBufferLease&) = delete;

    std::vector<uint8_t>& Buffer() { return m_buffer; }

    // Large texts mostly come again at about the same length: the last one
    // and a quarter more, 0 before any.
    int64_t ExpectedLength() const { return LastLargeTextLength() + LastLargeTextLength() / 4; }

    // Notes the length written: a text that made the buffer pass the keep
    // limit is the next guess.
    void Written(int64_t length) {
        if (static_cast<int64_t>(m_buffer.size()) >= JSON::Serialiser::kMaxKeptBufferLength)
            LastLargeTextLength() = length;
    }

    // The first length bytes of the buffer as a vector of their own. A
    // buffer that grew to the keep limit would be cut back anyway: it is
    // handed over whole instead of copied, and the thread gets a fresh one
    // of the earlier length.
    std::vector<uint8_t> TakeText(int64_t length) {
        Written(length);
        if (static_cast<int64_t>(m_buffer.size()) < JSON::Serialiser::kMaxKeptBufferLength)
            return ByteArrayUtils::FastCloneWithResize(m_buffer, length);
        std::vector<uint8_t> text = std::move(m_buffer);
        text.resize(static_cast<size_t>(length));
        m_buffer = std::vector<uint8_t>(m_previousLength);
        return text;
    }

private:
    std::vector<uint8_t>& m_buffer;
    size_t m_previousLength;
};

}  // namespace

JSONValue JSON::Deserialise(std::span<const uint8_t> utf8JsonString) {
    if (utf8JsonString.empty()) return JSONValue();
    Parser parser(utf8JsonString);
    return parser.Parse();
}

JSONValue JSON::Deserialise(std::string_view jsonString) {
    return Deserialise(std::span(reinterpret_cast<const uint8_t*>(jsonString.data()), jsonString.size()));
}

JSONValue JSON::Deserialise(std::span<const uint8_t> utf8JsonString, int64_t offset, int64_t count) {
    const auto size = static_cast<int64_t>(utf8JsonString.size());
    if (!VITREL_CHECK(offset >= 0 && count >= 0 && offset <= size && count <= size - offset))
        return JSONValue();
    return Deserialise(utf8JsonString.subspan(static_cast<size_t>(offset), static_cast<size_t>(count)));
}

std::string JSON::Serialise(const JSONValue& obj, bool applyFormatting, bool disableCharacterReEncoding) {
    ThreadBufferLease lease;
    Serialiser serialiser(lease.Buffer(), 0, true, applyFormatting, disableCharacterReEncoding);
    serialiser.ExpectLength(lease.ExpectedLength());
    serialiser.SerialiseValue(obj);
    lease.Written(serialiser.Offset());
    return std::string(reinterpret_cast<const char*>(lease.Buffer().data()),
                       static_cast<size_t>(serialiser.Offset()));
}

std::vector<uint8_t> JSON::SerialiseToUtf8(const JSONValue& obj, bool applyFormatting,
                                           bool disableCharacterReEncoding) {
    ThreadBufferLease lease;
    Serialiser serialiser(lease.Buffer(), 0, true, applyFormatting, disableCharacterReEncoding);
    serialiser.ExpectLength(lease.ExpectedLength());
    serialiser.SerialiseValue(obj);
    return lease.TakeText(serialiser.Offset());
}

int64_t JSON::SerialiseToUtf8(const JSONValue& obj, std::vector<uint8_t>& buffer, int64_t offset,
                              bool applyFormatting, bool disableCharacterReEncoding) {
    if (offset < 0 || offset > static_cast<int64_t>(buffer.size()))
        throw Base::ArgumentOutOfRangeException("offset");
    Serialiser serialiser(buffer, offset, false, applyFormatting, disableCharacterReEncoding);
    serialiser.SerialiseValue(obj);
    return serialiser.Offset();
}

}  // namespace Corvane::Core
