#pragma once
// Real file operations that fail at the k-th call, for testing what a save
// leaves behind when it is stopped at each step. In Crash mode every call
// from the k-th on fails, as if the process had died there: not even the
// clean-up runs.
#include <string>

#include "base/Exceptions.h"
#include "core/kvs/FileOperations.h"

namespace KVSTest {

class FailingFileOperations final : public Corvane::Core::IFileOperations {
public:
    enum class Mode { Once, Crash };

    FailingFileOperations(int failAt, Mode mode) : m_failAt(failAt), m_mode(mode) {}

    int Calls() const { return m_calls; }
    bool Failed() const { return m_failed; }

    int OpenForWrite(const std::filesystem::path& path) override {
        Step("open");
        return m_real->OpenForWrite(path);
    }
    void Write(int handle, std::span<const uint8_t> bytes) override {
        if (IsFailingStep()) {
            // A torn write: part of the bytes reach the file.
            m_real->Write(handle, bytes.first(bytes.size() / 2));
        }
        Step("write");
        m_real->Write(handle, bytes);
    }
    void Sync(int handle) override {
        Step("sync");
        m_real->Sync(handle);
    }
    void Close(int handle) override {
        if (IsFailingStep()) m_real->Close(handle);  // the descriptor goes anyway
        Step("close");
        m_real->Close(handle);
    }
    bool Exists(const std::filesystem::path& path) override { return m_real->Exists(path); }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step("rename");
        m_real->Rename(from, to);
    }
    void Remove(const std::filesystem::path& path) override {
        Step("remove");
        m_real->Remove(path);
    }
    void SyncDirectory(const std::filesystem::path& folder) override {
        Step("sync folder");
        m_real->SyncDirectory(folder);
    }

private:
    bool IsFailingStep() const {
        return m_calls == m_failAt || (m_mode == Mode::Crash && m_calls > m_failAt);
    }
    void Step(const char* what) {
        const bool fail = IsFailingStep();
        ++m_calls;
        if (fail) {
            m_failed = true;
            throw Base::IOException(std::string("simulated failure at ") + what);
        }
    }

    std::shared_ptr<Corvane::Core::IFileOperations> m_real = Corvane::Core::IFileOperations::Real();
    int m_failAt;
    Mode m_mode;
    int m_calls = 0;
    bool m_failed = false;
};

}  // namespace KVSTest
