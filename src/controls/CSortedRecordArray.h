#pragma once

// A growable array of pointers to fixed-size records, each record a copy in a
// heap block of its own. It keeps its records either as a bag (equal records
// allowed, never sorted by Add) or as a set (an equal record is refused, and
// from the sort threshold on the array is kept sorted). The comparison follows
// the qsort convention over the pointer array: both arguments point at a slot,
// that is at a record pointer. Capacity grows and shrinks by percentages.
class CSortedRecordArray
{
public:
    // Orders two records given as pointers to their slots; negative, 0 or positive.
    using CompareFunc = int (*)(const void* left, const void* right);

    // Results of Add besides an index.
    enum AddResult : int { kAddDuplicate = -2, kAddNoMemory = -3, kAddFull = -4 };

    CSortedRecordArray() = default;
    virtual ~CSortedRecordArray();
    CSortedRecordArray(const CSortedRecordArray&) = delete;
    CSortedRecordArray& operator=(const CSortedRecordArray&) = delete;

    // Empties the array and gives it 'capacity' slots for records of
    // 'recordSize' bytes. 1 on success; 0 when the pointer array cannot be
    // had or an argument is unusable (then nothing else changes).
    int Init(int capacity, int recordSize, CompareFunc compare, int growAtPercent, int growPercent,
             int shrinkAtPercent, int shrinkPercent);
    // Copies the record in; answers its index, or kAddDuplicate, kAddNoMemory
    // or kAddFull. The second argument has no effect.
    int Add(const void* record, int unused = 0);
    // Index of a record equal to the key, or -1.
    int Find(const void* key);
    // 1 when the record at 'index' was removed, 0 for an index out of range.
    int RemoveAt(int index);
    // 1 when the capacity changed to 'newCapacity', else 0; records beyond a
    // smaller capacity are freed.
    int Resize(int newCapacity);
    // Sorts and removes every record equal to its predecessor.
    void SortUnique();

    void SetSortThreshold(int threshold);
    int GetSortThreshold() const { return m_nSortThreshold; }
    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    bool IsSorted() const { return m_bSorted != 0; }
    bool IsInitialised() const { return m_bInitialised != 0; }
    // The record at 'index' (nullptr when out of range).
    const void* GetAt(int index) const;

    void SetAutoResize(bool on) { m_bAutoResize = on ? 1 : 0; }
    void SetAllowDuplicates(bool on) { m_bAllowDuplicates = on ? 1 : 0; }

    // The first signed 32-bit integer of the left record against that of the
    // right one: -1, 0 or 1.
    static int CompareFirstInt(const void* left, const void* right);

    // Set directly by the users after Init.
    int m_bAutoResize = 1;
    int m_bAllowDuplicates = 1;

private:
    void SortAll();
    int FindLinear(const void* key) const;
    int FillLevel(int count) const;
    int ShrunkCapacity(int capacity) const;
    void FreeAll();

    int m_bSorted = 0;
    int m_bInitialised = 0;
    int m_nSortThreshold = 10;
    CompareFunc m_pfnCompare = nullptr;
    int m_nCount = 0;
    int m_nShrinkPercent = 0;
    int m_nGrowPercent = 0;
    int m_nShrinkAtPercent = 0;
    int m_nGrowAtPercent = 0;
    int m_nRecordSize = 0;
    int m_nCapacity = 0;
    void** m_ppRecords = nullptr;
};
