// Every driver of the tool's interfaces.
#pragma once

#include "vemo/vemo_class.h"
#include "vemo/vemo_component.h"
#include "vemo/vemo_diagram.h"
#include "vemo/vemo_interaction.h"
#include "vemo/vemo_model.h"
#include "vemo/vemo_relation.h"
#include "vemo/vemo_statemachine.h"
