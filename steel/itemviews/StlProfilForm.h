#pragma once
// What the windows of a steel shape need to know of it: the templates of
// its item view and dialogs, its grid info and sketch, and which fields the
// user may change under which permission of the table. The forms name the
// edit field of a profile field by the field's description string.

#include "platform/core/WinTypes.h"

#include <memory>
#include <span>

class CProLibProfil;
class CProLibProfilView;
class CQvDialog;
class CRuntimeClass;
class CStlProfil;
class CStlProfilInfo;
class CTegneInfo;

struct SStlProfilForm {
    const CRuntimeClass* pProfilClass;
    const CRuntimeClass* pViewClass;   // none: the shape's view is made elsewhere
    UINT nFormId;                      // the item view's template
    UINT nGeometryId;                  // the geometry dialog's template
    UINT nInputId;                     // the input dialog's template; 0 for none
    std::unique_ptr<CStlProfilInfo> (*pfnCreateInfo)();
    std::unique_ptr<CTegneInfo> (*pfnCreateSketch)();
    CQvDialog* (*pfnCreateGeometryDialog)();   // null for none
    CQvDialog* (*pfnCreateInputDialog)();      // null for none
    // Free when the table may be changed.
    std::span<const int> modifiable;
    // Free when editing is allowed, or the table may be changed and the
    // profile is rolled; -1 for none.
    int nRadiusField;
    // Never editable.
    std::span<const int> fixed;
    // The typed dimensions of the input dialog, in dialog order.
    std::span<const int> dimensions;

    // Every other field of the form is free when editing is allowed.
    enum class EFreedom { never, modify, radius, editing };
    EFreedom FreedomOf(int nFieldId) const;
};

// The form of the profile's shape (the nearest base class that has one);
// none for a profile of no known shape.
const SStlProfilForm* FindStlProfilForm(const CRuntimeClass* pProfilClass);
const SStlProfilForm& StlProfilFormOf(const CRuntimeClass* pProfilClass);

// The item view of a profile's shape, ready to be created in a frame;
// none for a profile without one. The table frame makes its item views so.
CProLibProfilView* CreateProfilItemView(CProLibProfil* pProfil);
// The geometry and input dialogs of a profile's shape (no parent); none
// for a shape without one.
CQvDialog* CreateStlProfilGeometryDialog(const CRuntimeClass* pProfilClass);
CQvDialog* CreateStlProfilInputDialog(const CRuntimeClass* pProfilClass);

class CQvFormData;
class CWnd;

// Binds each edit field of the form to the info's column of its field
// (only the fields listed, when a list is given); the name of the
// profile's fields comes from rNamer.
void AttachProfilFields(CQvFormData& rFormData, CWnd* pForm, CStlProfilInfo& rInfo, CStlProfil& rNamer,
                        std::span<const int> only = {});
// The buckling-curve choice "a0" to "d", keyed 0 to 4; nothing in a form
// without one.
void FillCurveChoice(CWnd* pForm);
