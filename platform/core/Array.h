#pragma once
// CArray: the class library's growable array, and its named kinds. Indexes
// are checked: one outside the array throws CInvalidArgException, so a bad
// index read from a file cannot reach memory outside the array.

#include "platform/core/Debug.h"
#include "platform/core/Exception.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <type_traits>
#include <vector>

class CObject;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
    static_assert(!std::is_same_v<TYPE, bool>, "std::vector<bool> has no element storage");

public:
    int GetSize() const { return int(m_data.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_data.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised (zero for numbers and pointers).
    // The grow step is accepted for compatibility only: storage grows
    // geometrically, which keeps long runs of Add linear.
    void SetSize(int nNewSize, int /*nGrowBy*/ = -1)
    {
        if (nNewSize < 0)
            AfxThrowInvalidArgException();
        m_data.resize(std::size_t(nNewSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(int nIndex) const { return m_data[Checked(nIndex)]; }
    TYPE& GetAt(int nIndex) { return m_data[Checked(nIndex)]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
    TYPE& ElementAt(int nIndex) { return m_data[Checked(nIndex)]; }
    const TYPE& ElementAt(int nIndex) const { return m_data[Checked(nIndex)]; }
    TYPE& operator[](int nIndex) { return m_data[Checked(nIndex)]; }
    const TYPE& operator[](int nIndex) const { return m_data[Checked(nIndex)]; }

    TYPE* GetData() { return m_data.data(); }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* begin() { return m_data.data(); }
    TYPE* end() { return m_data.data() + m_data.size(); }
    const TYPE* begin() const { return m_data.data(); }
    const TYPE* end() const { return m_data.data() + m_data.size(); }

    // Sets an element, growing the array to reach it.
    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        TYPE value = newElement; // may be an element that the growth moves
        if (nIndex >= GetSize())
            SetSize(nIndex + 1);
        m_data[std::size_t(nIndex)] = std::move(value);
    }
    // The index of the new element.
    int Add(ARG_TYPE newElement)
    {
        m_data.push_back(newElement);
        return GetUpperBound();
    }
    // The index of the first appended element.
    int Append(const CArray& src)
    {
        const int nOldSize = GetSize();
        InsertAt(nOldSize, &src);
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (&src != this)
            m_data = src.m_data;
    }

    // Inserts nCount copies at nIndex; an index past the end first grows the
    // array to it.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        CheckRange(nIndex, nCount);
        TYPE value = newElement;
        if (nIndex > GetSize())
            SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, std::size_t(nCount), value);
    }
    void InsertAt(int nStartIndex, const CArray* pNewArray)
    {
        ASSERT(pNewArray);
        CheckRange(nStartIndex, pNewArray->GetSize());
        const std::vector<TYPE> copy = pNewArray->m_data; // the source may be this array
        if (nStartIndex > GetSize())
            SetSize(nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    void RemoveAt(int nIndex, int nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nCount > GetSize() - nIndex)
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

private:
    std::size_t Checked(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetSize())
            AfxThrowInvalidArgException();
        return std::size_t(nIndex);
    }
    // An insertion of nCount elements at nIndex keeps the size within int.
    static void CheckRange(int nIndex, int nCount)
    {
        if (nIndex < 0 || nCount < 0 || static_cast<long long>(nIndex) + nCount > 0x7FFFFFFF)
            AfxThrowInvalidArgException();
    }

    std::vector<TYPE> m_data;
};

class CPtrArray : public CArray<void*, void*> {
};
class CObArray : public CArray<CObject*, CObject*> {
};
class CDWordArray : public CArray<DWORD, DWORD> {
};
class CUIntArray : public CArray<UINT, UINT> {
};
class CWordArray : public CArray<WORD, WORD> {
};
class CByteArray : public CArray<BYTE, BYTE> {
};
class CStringArray : public CArray<CString> {
};
