#pragma once
// Shared by the grid tests: a log of the grid's events as short texts
// ("17 1,1,2,-1,0"); out values as the owner left them, with hooks that answer an event as an owner would.

#include "platform/grid/GridEvent.h"

#include <functional>
#include <string>
#include <vector>

class CGridEventLog {
public:
    // Called for each event before it is logged; may set its out values.
    std::function<void(CGridEvent&)> answer;
    // Rows asked for and scrolling are left out unless asked: they come
    // whenever the grid paints.
    bool logRowsAndScrolling = false;

    void operator()(CGridEvent& e)
    {
        if (answer)
            answer(e);
        if ((e.GetId() == GRIDEV_TOPLEFTCHANGE || e.GetId() == GRIDEV_QUERYDATA) && !logRowsAndScrolling)
            return;
        std::string s = std::to_string(e.GetId());
        for (int i = 0; i < ArgCount(e.GetId()); ++i)
            s += (i ? "," : " ") + std::to_string(e.Arg(i));
        events.push_back(s);
    }

    // The events of these ids only.
    std::vector<std::string> Only(std::initializer_list<long> ids) const
    {
        std::vector<std::string> out;
        for (const std::string& s : events)
            for (long id : ids)
                if (s.rfind(std::to_string(id) + " ", 0) == 0)
                    out.push_back(s);
        return out;
    }

    std::vector<std::string> events;

private:
    static int ArgCount(long nId)
    {
        switch (nId) {
        case GRIDEV_ADVANCE: case GRIDEV_KEYPRESS: return 1;
        case GRIDEV_CHANGE: case GRIDEV_CLICK: case GRIDEV_DBLCLICK: case GRIDEV_ENTERROW: case GRIDEV_KEYDOWN: return 2;
        case GRIDEV_BLOCKSELECTED: case GRIDEV_EDITMODE: case GRIDEV_TOPLEFTCHANGE: return 4;
        case GRIDEV_LEAVECELL: case GRIDEV_RIGHTCLICK: return 5;
        case GRIDEV_QUERYDATA: case GRIDEV_TIPFETCH: return 6;
        case GRIDEV_LEAVEROW: return 7;
        default: return 0;
        }
    }
};

using Events = std::vector<std::string>;
