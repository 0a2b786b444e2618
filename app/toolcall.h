// Script actions with which the scripted desktop plays the tool.
#pragma once

// `tool-call PATH`: a tool instance opens the model PATH and calls SetVemoApplicationObject on
// "VemoDiffMerge.AppServer", as the tool does when its user starts a comparison from inside it.
// Later calls of the run go through the server object the first one made. `tool-call` without
// PATH: the instance has a new model, not yet saved, and calls with an empty path.
// A call that cannot be made writes "tool-call: failed, status XXXXXXXX" to the transcript.
void VdmRegisterScriptActions();
