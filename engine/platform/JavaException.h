#pragma once
// Every failure of the Java bridge: a missing class, constructor, method or
// field, a value of the wrong type, or an exception thrown on the Java side.
// The text names the class and the member that failed, so a caller's log
// line says what to fix.
#include <string>

#include "base/Exceptions.h"

namespace Engine {

class JavaException : public Base::Exception {
public:
    JavaException(std::string className, std::string member, const std::string& detail)
        : Base::Exception(className + "." + member + ": " + detail),
          m_className(std::move(className)),
          m_member(std::move(member)) {}

    const std::string& ClassName() const { return m_className; }
    // The method, field or constructor ("<init>") that failed.
    const std::string& Member() const { return m_member; }

private:
    std::string m_className;
    std::string m_member;
};

}  // namespace Engine
