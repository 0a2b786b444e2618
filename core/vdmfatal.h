// The fatal-error policy as the engine sees it: three reporters, one for dispatch exceptions
// raised by the tool, one for other automation exceptions and one for anything else. Each shows
// its message, disconnects from the tool and ends the process; the application installs the
// real ones at start-up. Until then the defaults write the message to standard error and exit
// with code 1. Tests install reporters that record the failure and return.
#pragma once

#include <utility>

#include "platform/ole/dispdriver.h"

struct VdmFatalReporters {
    void (*dispatchException)(COleDispatchException* e);
    void (*oleException)(COleException* e);
    void (*otherException)();
};

// Installs the reporters; a NULL member keeps the default. Returns the previous ones.
VdmFatalReporters VdmSetFatalReporters(const VdmFatalReporters& reporters);

void VdmReportDispatchFailure(COleDispatchException* e);
void VdmReportOleFailure(COleException* e);
void VdmReportOtherFailure();

// The one guarded block of an element operation: runs body and hands any failure to its
// reporter, which does not come back in a real run. When a reporter does come back (tests),
// the operation answers failed (a value-initialised result: FALSE).
template <class Body>
auto VdmGuarded(Body&& body) -> decltype(body())
{
    using Result = decltype(body());
    try {
        return std::forward<Body>(body)();
    } catch (COleDispatchException* e) {
        VdmReportDispatchFailure(e);
        e->Delete();
    } catch (COleException* e) {
        VdmReportOleFailure(e);
        e->Delete();
    } catch (CException* e) {
        VdmReportOtherFailure();
        e->Delete();
    } catch (...) {
        VdmReportOtherFailure();
    }
    if constexpr (!std::is_void_v<Result>) return Result{};
}
