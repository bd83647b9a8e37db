#pragma once
// Small contracts of the plug-in framework shared by start-up code.
namespace Mirel::Common {

// Marks the object that start-up produces for the rest of the program.
class IEnvironmental {
public:
    virtual ~IEnvironmental() = default;
};

template <typename T>
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual T Data() = 0;
};

// Takes a value from outside; declared by the framework, called by nothing.
template <typename T>
class IExternalSetter {
public:
    virtual ~IExternalSetter() = default;
    virtual void Set(T value) = 0;
};

// Takes its data; declared by the framework, called by nothing.
template <typename T>
class IDataSettable {
public:
    virtual ~IDataSettable() = default;
    virtual void SetData(T data) = 0;
};

class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;
    virtual float GetProgress() = 0;
};

}  // namespace Mirel::Common
