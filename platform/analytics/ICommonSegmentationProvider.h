#pragma once
// A subsystem that adds its parameters to every event asking for common
// segmentation.

namespace Corvane::Analytics {

class AnalyticEvent;

class ICommonSegmentationProvider {
public:
    virtual ~ICommonSegmentationProvider() = default;
    virtual void AttachCommonSegmentationParams(AnalyticEvent& e) = 0;
};

}  // namespace Corvane::Analytics
