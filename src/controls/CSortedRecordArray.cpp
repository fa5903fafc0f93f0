/*
 * Keeps a pointer array of fixed-size record copies, ordered by a qsort-style compare that
 * receives pointers to slots. Init must come first; Add, Find, Resize and SortUnique do nothing
 * before it. Add grows the capacity by a percentage once the fill level reaches a threshold, and
 * RemoveAt and SortUnique shrink it likewise. Sorting is lazy: with duplicates allowed, or while
 * the count is under the sort threshold, Add appends and clears m_bSorted. Find may then sort once
 * and search again. The array owns each copy and frees it in RemoveAt, Resize, SortUnique and
 * FreeAll.
 */
#include "controls/CSortedRecordArray.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// capacity * percent / 100 without overflow, limited to the int range.
int PercentOf(int capacity, int percent)
{
    // Truncates: capacity 10 at 50 gives 5, capacity 3 at 50 gives 1.
    const std::int64_t v = static_cast<std::int64_t>(capacity) * percent / 100;
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

}  // namespace

CSortedRecordArray::~CSortedRecordArray()
{
    FreeAll();
}

void CSortedRecordArray::FreeAll()
{
    for (int i = 0; i < m_nCount; ++i)
        std::free(m_ppRecords[i]);
    std::free(m_ppRecords);
    m_ppRecords = nullptr;
    m_nCount = 0;
    m_nCapacity = 0;
}

int CSortedRecordArray::Init(int capacity, int recordSize, CompareFunc compare, int growAtPercent,
                             int growPercent, int shrinkAtPercent, int shrinkPercent)
{
    if (capacity < 0 || recordSize <= 0 || compare == nullptr)
        return 0;
    void** slots = nullptr;
    if (capacity > 0) {
        // calloc leaves unused slots null.
        slots = static_cast<void**>(std::calloc(static_cast<std::size_t>(capacity), sizeof(void*)));
        if (!slots)
            return 0;
    }
    // The new slots are allocated before the old ones are freed, so a failed allocation leaves the
    // array as it was.
    if (m_bInitialised)
        FreeAll();
    m_ppRecords = slots;
    m_nCapacity = capacity;
    m_nRecordSize = recordSize;
    m_pfnCompare = compare;
    m_nGrowAtPercent = growAtPercent;
    m_nGrowPercent = growPercent;
    m_nShrinkAtPercent = shrinkAtPercent;
    m_nShrinkPercent = shrinkPercent;
    m_bInitialised = 1;
    return 1;
}

int CSortedRecordArray::FillLevel(int count) const
{
    // An array without slots counts as full.
    if (m_nCapacity <= 0)
        return 100;
    // Count 7 in capacity 10 gives 70.
    return static_cast<int>(static_cast<std::int64_t>(count) * 100 / m_nCapacity);
}

int CSortedRecordArray::Add(const void* record, int /*unused*/)
{
    if (!m_bInitialised || record == nullptr)
        return kAddFull;
    // Capacity 10, grow at 80, grow by 50: at count 8 the level is 80, so capacity becomes 15. If
    // Resize fails, the full check below rejects the record.
    if (m_bAutoResize && FillLevel(m_nCount) >= m_nGrowAtPercent) {
        const int growth = PercentOf(m_nCapacity, m_nGrowPercent);
        // A growth of 0 never grows; capacity 1 at 50 percent, or capacity 0, stays as it is.
        if (growth > 0 && m_nCapacity <= INT_MAX - growth)
            Resize(m_nCapacity + growth);
    }
    if (m_nCount >= m_nCapacity)
        return kAddFull;
    if (!m_bAllowDuplicates) {
        // Below the threshold the records may be unsorted, so only a linear search is reliable
        // there.
        const int found = m_nCount > m_nSortThreshold ? Find(record) : FindLinear(record);
        if (found >= 0)
            return kAddDuplicate;
    }
    void* copy = std::malloc(static_cast<std::size_t>(m_nRecordSize));
    if (!copy)
        return kAddNoMemory;
    std::memcpy(copy, record, static_cast<std::size_t>(m_nRecordSize));
    const int slot = m_nCount;
    m_ppRecords[m_nCount++] = copy;
    // An appended record's index is its append position. Otherwise sorting moves it, so it is
    // looked up again.
    if (m_bAllowDuplicates || m_nCount < m_nSortThreshold) {
        m_bSorted = 0;
        return slot;
    }
    SortAll();
    return m_nCount > m_nSortThreshold ? Find(record) : FindLinear(record);
}

int CSortedRecordArray::FindLinear(const void* key) const
{
    // Like qsort, the compare gets a pointer to the key pointer and a pointer to the slot, each
    // dereferenced once more.
    for (int i = 0; i < m_nCount; ++i)
        if (m_pfnCompare(&key, &m_ppRecords[i]) == 0)
            return i;
    return -1;
}

int CSortedRecordArray::Find(const void* key)
{
    if (!m_bInitialised)
        return -1;
    // A second pass runs only after SortAll, when duplicates are allowed and the array was
    // unsorted.
    for (int pass = 0; pass < 2; ++pass) {
        int low = 0;
        int high = m_nCount - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int c = m_pfnCompare(&key, &m_ppRecords[middle]);
            if (c == 0)
                return middle;
            if (c > 0)
                low = middle + 1;
            else
                high = middle - 1;
        }
        if (m_bSorted || !m_bAllowDuplicates)
            return -1;
        SortAll();
    }
    return -1;
}

int CSortedRecordArray::ShrunkCapacity(int capacity) const
{
    // Capacity 20 with shrink 25 gives 15.
    return capacity - PercentOf(capacity, m_nShrinkPercent);
}

int CSortedRecordArray::RemoveAt(int index)
{
    if (index < 0 || index >= m_nCount)
        return 0;
    std::free(m_ppRecords[index]);
    // Shifting down keeps the order, so a sorted array stays sorted.
    std::memmove(&m_ppRecords[index], &m_ppRecords[index + 1],
                 static_cast<std::size_t>(m_nCount - index - 1) * sizeof(void*));
    m_ppRecords[--m_nCount] = nullptr;
    // Capacity 20, shrink at 25, shrink by 50: reaching count 5 gives level 25, so capacity
    // becomes max(10, 5) = 10.
    if (m_bAutoResize && FillLevel(m_nCount) <= m_nShrinkAtPercent) {
        // Never below the records held, never to no slots at all.
        const int shrunk = std::max(ShrunkCapacity(m_nCapacity), std::max(m_nCount, 1));
        if (shrunk < m_nCapacity)
            Resize(shrunk);
    }
    return 1;
}

int CSortedRecordArray::Resize(int newCapacity)
{
    if (!m_bInitialised || newCapacity < 0 || newCapacity == m_nCapacity)
        return 0;
    void** slots = nullptr;
    if (newCapacity > 0) {
        slots = static_cast<void**>(std::calloc(static_cast<std::size_t>(newCapacity), sizeof(void*)));
        if (!slots)
            return 0;
    }
    // Shrinking below the count frees the records past the new capacity.
    const int kept = std::min(m_nCount, newCapacity);
    if (kept > 0)
        std::memcpy(slots, m_ppRecords, static_cast<std::size_t>(kept) * sizeof(void*));
    for (int i = kept; i < m_nCount; ++i)
        std::free(m_ppRecords[i]);
    m_nCount = kept;
    std::free(m_ppRecords);
    m_ppRecords = slots;
    m_nCapacity = newCapacity;
    return 1;
}

void CSortedRecordArray::SortAll()
{
    if (m_nCount > 1)
        std::qsort(m_ppRecords, static_cast<std::size_t>(m_nCount), sizeof(void*), m_pfnCompare);
    m_bSorted = 1;
}

void CSortedRecordArray::SortUnique()
{
    if (!m_bInitialised)
        return;
    SortAll();
    // One pass keeps the first of each run of equal records; removing them
    // one by one would move the rest of the array for every duplicate.
    int kept = m_nCount > 0 ? 1 : 0;
    for (int i = 1; i < m_nCount; ++i) {
        if (m_pfnCompare(&m_ppRecords[kept - 1], &m_ppRecords[i]) == 0) {
            std::free(m_ppRecords[i]);
        } else {
            m_ppRecords[kept++] = m_ppRecords[i];
        }
        if (i >= kept)
            m_ppRecords[i] = nullptr;
    }
    const int before = m_nCount;
    m_nCount = kept;
    if (!m_bAutoResize)
        return;
    // The capacity that removing the duplicates one at a time would leave.
    int capacity = m_nCapacity;
    // Capacity 20, shrink at 25, shrink by 50, 8 records and 4 kept: at count 5 the level is 25,
    // so capacity becomes 10. At count 4 the level is 40, so it stays 10.
    for (int count = before - 1; count >= kept; --count) {
        const int level =
            capacity > 0 ? static_cast<int>(static_cast<std::int64_t>(count) * 100 / capacity) : 100;
        if (level <= m_nShrinkAtPercent) {
            const int shrunk = std::max(ShrunkCapacity(capacity), std::max(count, 1));
            if (shrunk < capacity)
                capacity = shrunk;
        }
    }
    if (capacity != m_nCapacity)
        Resize(capacity);
}

void CSortedRecordArray::SetSortThreshold(int threshold)
{
    if (threshold <= 0)
        return;
    // A lower threshold with more records than it sorts now, because Add searches binary above the
    // threshold.
    if (threshold < m_nSortThreshold && m_nCount > threshold && m_bInitialised)
        SortAll();
    m_nSortThreshold = threshold;
}

const void* CSortedRecordArray::GetAt(int index) const
{
    return index >= 0 && index < m_nCount ? m_ppRecords[index] : nullptr;
}

int CSortedRecordArray::CompareFirstInt(const void* left, const void* right)
{
    std::int32_t a, b;
    // memcpy reads the record's first four bytes without an alignment requirement. The result is
    // -1, 0 or 1 with no subtraction to overflow.
    std::memcpy(&a, *static_cast<void* const*>(left), sizeof a);
    std::memcpy(&b, *static_cast<void* const*>(right), sizeof b);
    return (a > b) - (a < b);
}
