// Every member of the application, model, package, item, collection, property, enumerated
// value and external-document drivers, as the tool receives it.
#pragma once

#include "tests/vemo/driver_table.h"
#include "vemo/vemo_model.h"

namespace vemotest {

inline std::vector<Case> ModelCases()
{
    std::vector<Case> cases = {
        CASE(IVemoApplication, GetActiveModel(), 209, GET, "", VT_DISPATCH),
        CASE(IVemoApplication, LoadModel(S1), 210, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoApplication, CreateNewModel(), 211, METHOD, "", VT_DISPATCH),
        CASE(IVemoApplication, QuitTool(), 212, METHOD, "", VT_EMPTY),
        CASE(IVemoApplication, SaveModel(TRUE), 214, METHOD, "b:-1", VT_EMPTY),
        CASE(IVemoApplication, SaveModelAs(S1, TRUE), 215, METHOD, "s:n1 b:-1", VT_EMPTY),

        CASE(IVemoModel, ListAll412(), 412, METHOD, "", VT_DISPATCH),
        CASE(IVemoModel, GetSecondRootCategory(), 417, GET, "", VT_DISPATCH),
        CASE(IVemoModel, GetRootSubsystem(), 418, GET, "", VT_DISPATCH),
        CASE(IVemoModel, GetDeploymentDiagram(), 420, GET, "", VT_DISPATCH),
        CASE(IVemoModel, GetRootCategory(), 422, GET, "", VT_DISPATCH),
        CASE(IVemoModel, AddProcessor(S1), 424, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoModel, AddDevice(S1), 426, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoModel, ListAll432(), 432, METHOD, "", VT_DISPATCH),
        CASE(IVemoModel, ListAll433(), 433, METHOD, "", VT_DISPATCH),
        CASE(IVemoModel, ListAll434(), 434, METHOD, "", VT_DISPATCH),
        CASE(IVemoModel, ListAll435(), 435, METHOD, "", VT_DISPATCH),
        CASE(IVemoModel, GetAllProcessors(), 436, METHOD, "", VT_DISPATCH),
        CASE(IVemoModel, GetAllDevices(), 437, METHOD, "", VT_DISPATCH),
        CASE(IVemoModel, ListAll439(), 439, METHOD, "", VT_DISPATCH),

        CASE(IVemoCategory, GetGlobal(), 412, GET, "", VT_BOOL),
        CASE(IVemoCategory, SetGlobal(TRUE), 412, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoCategory, GetClasses(), 413, GET, "", VT_DISPATCH),
        CASE(IVemoCategory, GetCategories(), 414, GET, "", VT_DISPATCH),
        CASE(IVemoCategory, GetClassDiagrams(), 416, GET, "", VT_DISPATCH),
        CASE(IVemoCategory, GetAssociations(), 417, GET, "", VT_DISPATCH),
        CASE(IVemoCategory, GetScenarioDiagrams(), 418, GET, "", VT_DISPATCH),
        CASE(IVemoCategory, AddClass(S1), 421, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoCategory, AddClassDiagram(S1), 422, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoCategory, AddCategory(S1), 423, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoCategory, AddScenarioDiagram(S1, 2), 430, METHOD, "s:n1 i:2", VT_DISPATCH),
        CASE(IVemoCategory, GetUseCases(), 446, GET, "", VT_DISPATCH),
        CASE(IVemoCategory, AddUseCase(S1), 448, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoCategory, IsRootPackage(), 621, METHOD, "", VT_BOOL),
        CASE(IVemoCategory, IsControlled(), 12433, METHOD, "", VT_BOOL),
        CASE(IVemoCategory, MakeControlledUnit(S1), 12434, METHOD, "s:n1", VT_BOOL),
        CASE(IVemoCategory, ReloadUnit(), 12436, METHOD, "", VT_BOOL),
        CASE(IVemoCategory, IsModifiable(), 12438, METHOD, "", VT_BOOL),
        CASE(IVemoCategory, GetFileName(), 12441, METHOD, "", VT_BSTR),
        CASE(IVemoCategory, SaveUnit(), 12442, METHOD, "", VT_BOOL),
        CASE(IVemoCategory, SaveUnitAs(S1), 12443, METHOD, "s:n1", VT_BOOL),

        CASE(IVemoItemCollection, GetCount(), 202, GET, "", VT_I2),
        CASE(IVemoItemCollection, GetItem(3), 203, METHOD, "i:3", VT_DISPATCH),
        CASE(IVemoModuleCollection, GetCount(), 202, GET, "", VT_I2),
        CASE(IVemoModuleCollection, GetItem(3), 203, METHOD, "i:3", VT_DISPATCH),
        CASE(IVemoStringCollection, GetCount(), 50, GET, "", VT_I2),
        CASE(IVemoStringCollection, GetString(3), 51, METHOD, "i:3", VT_BSTR),
        CASE(IVemoPropertyCollection, GetCount(), 202, GET, "", VT_I2),
        CASE(IVemoPropertyCollection, GetItem(3), 203, METHOD, "i:3", VT_DISPATCH),

        CASE(IVemoProperty, GetName(), 202, GET, "", VT_BSTR),
        CASE(IVemoProperty, GetValue(), 203, GET, "", VT_BSTR),

        CASE(IVemoEnumValue, GetValue(), 202, GET, "", VT_I2),
        CASE(IVemoEnumValue, SetValue(-2), 202, PUT, "i:-2", VT_EMPTY),
        CASE(IVemoEnumValue, GetName(), 203, GET, "", VT_BSTR),

        CASE(IVemoExternalDocument, GetPath(), 1, GET, "", VT_BSTR),
        CASE(IVemoExternalDocument, GetLink(), 2, GET, "", VT_BSTR),
        CASE(IVemoExternalDocument, IsLink(), 4, METHOD, "", VT_BOOL),
    };
    // The model has no documentation members; the item only its name and unique id.
    SHARED(IVemoModel, kAllShared & ~(kGetDocumentation | kSetDocumentation));
    SHARED(IVemoCategory, kAllShared);
    SHARED(IVemoItem, kGetName | kGetUniqueID);
    // No element interfaces: none of the shared members.
    SHARED(IVemoApplication, 0);
    SHARED(IVemoItemCollection, 0);
    SHARED(IVemoModuleCollection, 0);
    SHARED(IVemoStringCollection, 0);
    SHARED(IVemoPropertyCollection, 0);
    SHARED(IVemoExternalDocument, 0);
    return cases;
}

inline std::vector<Case> DirectCases()
{
    return {
        VEMO_CASE_EXPR("IVemoCategory::VemoSetUniqueID", IVemoCategory, VemoSetUniqueID(driver, S1), 101, METHOD, "s:n1", VT_BOOL),
        VEMO_CASE_EXPR("IVemoModel::VemoGetModelFileName", IVemoModel, VemoGetModelFileName(driver), 423, METHOD, "", VT_BSTR),
        VEMO_CASE_EXPR("IVemoCategory::VemoIsLoaded", IVemoCategory, VemoIsLoaded(driver), 438, METHOD, "", VT_BOOL),
    };
}

} // namespace vemotest
