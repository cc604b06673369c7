#pragma once

namespace zd {

/// A mediator that can be told to let go of its view.
class IQLMediator {
public:
    virtual ~IQLMediator() = default;

    virtual void clearMediatorData() = 0;
};

} // namespace zd
