#pragma once
// VisitFieldType: calls f with the storage type of a record field type
// (QVT_...): f(std::type_identity<T>{}), T one of BYTE, int (booleans,
// integers and longs), float, double, CString, CTime and CQvRecordPtr (a
// link, and any type without a value of its own).

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordPtr.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <type_traits>

template <class F>
decltype(auto) VisitFieldType(int nType, F&& f)
{
    switch (nType) {
    case QVT_BYTE:
        return f(std::type_identity<BYTE>{});
    case QVT_BOOL:
    case QVT_INT:
    case QVT_LONG:
        return f(std::type_identity<int>{});
    case QVT_FLOAT:
        return f(std::type_identity<float>{});
    case QVT_DOUBLE:
        return f(std::type_identity<double>{});
    case QVT_STRING:
        return f(std::type_identity<CString>{});
    case QVT_TIME:
        return f(std::type_identity<CTime>{});
    default:
        return f(std::type_identity<CQvRecordPtr>{});
    }
}
