#pragma once
// What the tests that work a steel beam through the forms of Kelvra and of
// Dunmar share: the form in the alfa pane, the run and its lists, the name
// of the first cross-section, and the document saved under a path, closed
// and opened again through the file menu. TAppTest is the program's
// fixture: its menus, dialogs, frame, document and scratch folder.

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/frame/VuraDeelk3WaySplitter.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "tests/support/FormSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

template <class TAppTest>
class SteelBeamUserPath : public TAppTest {
protected:
    template <class TView>
    TView* Alfa() const
    {
        return this->Frame() ? dynamic_cast<TView*>(this->Frame()->GetAlfaView()) : nullptr;
    }
    CStaalBjelkeQvRec* Run() const { return this->Document()->GetSteelRun(); }
    CQvRecordList* List(int nListId) const { return Run()->List(nListId); }
    std::string GeometryName() const
    {
        return static_cast<const char*>(List(QVL_GEOMETRIES)->GetAt(0)->GetFieldString(CTGeomQvRec::fldName));
    }
    // "Lagre som..." under the path.
    void SaveAs(const std::string& path)
    {
        this->m_dialogs.Script([path](CDialog& dialog) { return formsteps::ChooseFile(dialog, path); });
        this->Choose('f', "Lagre &som...");
        ASSERT_TRUE(std::filesystem::exists(path));
    }
    // "Lukk", then the file opened with "Åpne...".
    void CloseAndOpen(const std::string& path)
    {
        this->Choose('f', "&Lukk");
        EXPECT_EQ(this->Frame(), nullptr);
        this->m_dialogs.Script([path](CDialog& dialog) { return formsteps::ChooseFile(dialog, path); });
        this->Choose('f', "&Åpne...\tCtrl+O");
        ASSERT_NE(this->Frame(), nullptr);
    }
};
