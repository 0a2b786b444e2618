/*
 * Hands out one session, constructed on the first call.
 */
#include "core/vdmsession.h"

VdmSession& VdmTheSession()
{
    static VdmSession session;
    return session;
}
