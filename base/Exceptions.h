/*
 * Builds a tree of exception classes on std::runtime_error, so a handler for a parent type also
 * receives its descendants. The message travels up through the parent constructors to the
 * runtime_error at the root, which stores it. Since the classes add no state of their own, a type
 * differs from its parent only in its identity and its default message.
 */
#pragma once
// The exception family of the system. Programming errors throw one of these
// with the exact message the caller expects; run-time problems are logged
// instead (see core/Log.h).
#include <stdexcept>
#include <string>

namespace Base {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // Returns a copy of the text, so the string stays valid after the exception object is gone.
    std::string Message() const { return what(); }
};

// Generates one class with a default-message constructor and a custom-message one. Parent must
// already be defined and accept a string, since both constructors forward to it. The closing
// semicolon is part of the macro, so its uses carry none.
#define VITREL_EXCEPTION(Name, Parent, DefaultMessage)                         \
    class Name : public Parent {                                               \
    public:                                                                    \
        Name() : Parent(DefaultMessage) {}                                     \
        explicit Name(const std::string& message) : Parent(message) {}         \
    };

// Order matters here: a parent has to be listed before its children, as IOException is before
// FileNotFoundException.
VITREL_EXCEPTION(SystemException, Exception, "System error.")
VITREL_EXCEPTION(InvalidOperationException, SystemException,
                 "Operation is not valid due to the current state of the object.")
VITREL_EXCEPTION(ArgumentException, SystemException, "Value does not fall within the expected range.")
VITREL_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
VITREL_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                 "Specified argument was out of the range of valid values.")
VITREL_EXCEPTION(IndexOutOfRangeException, SystemException, "Index was outside the bounds of the array.")
VITREL_EXCEPTION(KeyNotFoundException, SystemException, "The given key was not present in the dictionary.")
VITREL_EXCEPTION(NotImplementedException, SystemException, "Not implemented yet")
VITREL_EXCEPTION(NotSupportedException, SystemException, "Specified method is not supported.")
VITREL_EXCEPTION(NullReferenceException, SystemException, "Object reference not set to an instance of an object")
VITREL_EXCEPTION(InvalidCastException, SystemException, "Specified cast is not valid.")
VITREL_EXCEPTION(FormatException, SystemException, "Input string was not in a correct format.")
VITREL_EXCEPTION(OverflowException, SystemException, "Arithmetic operation resulted in an overflow.")
VITREL_EXCEPTION(TimeoutException, SystemException, "The operation has timed out.")
VITREL_EXCEPTION(OperationCanceledException, SystemException, "The operation was canceled.")
VITREL_EXCEPTION(IOException, SystemException, "I/O error occurred.")
VITREL_EXCEPTION(FileNotFoundException, IOException, "Unable to find the specified file.")
VITREL_EXCEPTION(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")

#undef VITREL_EXCEPTION

}  // namespace Base
