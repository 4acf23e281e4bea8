#pragma once
// CStaalFireState: the steel of a run in fire mode at a fire combination's
// temperature for as long as the state lives; back at 20 degrees outside
// fire mode when it ends, on every path out of the combination.

class CStaalMatKBRec;

class CStaalFireState {
public:
    CStaalFireState(CStaalMatKBRec* pSteel, double dTemperature);
    ~CStaalFireState();
    CStaalFireState(const CStaalFireState&) = delete;
    CStaalFireState& operator=(const CStaalFireState&) = delete;

private:
    CStaalMatKBRec* m_pSteel;
};
