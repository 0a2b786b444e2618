// Script actions with which the scripted desktop plays the tool.
#pragma once

// `tool-call PATH`: a tool instance opens the model PATH and calls SetVemoApplicationObject on
// "VemoDiffMerge.AppServer", as the tool does when its user starts a comparison from inside it.
// A call that cannot be made writes "tool-call: failed, status XXXXXXXX" to the transcript.
void VdmRegisterScriptActions();
