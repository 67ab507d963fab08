/*
 * Serves a fixed list of paths as a COM data object, or refuses CF_HDROP altogether. The
 * constructor builds the whole block once in m_drop; QueryGetData decides whether a request fits,
 * and GetData asks it first and then hands out a fresh copy. The creator holds the first
 * reference, and the object deletes itself when the last one is released.
 */
#include "SelectionDataObject.h"

#include <shlobj.h>

#include <cstring>

IDataObject* SelectionDataObject::WithPaths(const std::vector<std::u16string>& paths) {
    return new SelectionDataObject(true, paths);
}

IDataObject* SelectionDataObject::WithoutFiles() {
    return new SelectionDataObject(false, {});
}

SelectionDataObject::SelectionDataObject(bool hasFiles, const std::vector<std::u16string>& paths)
    : m_hasFiles(hasFiles) {
    // For the single path C:\a the list is 4 characters, its NUL and the final NUL: 6 characters
    // or 12 bytes, placed after the 20-byte header.
    std::u16string list;
    for (const std::u16string& path : paths) {
        list += path;
        list += u'\0';
    }
    // An empty list is two NULs too: a reader counts names up to an empty one.
    if (paths.empty()) {
        list += u'\0';
    }
    list += u'\0';
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    m_drop.resize(sizeof header + list.size() * sizeof(char16_t));
    std::memcpy(m_drop.data(), &header, sizeof header);
    std::memcpy(m_drop.data() + sizeof header, list.data(), list.size() * sizeof(char16_t));
}

STDMETHODIMP SelectionDataObject::QueryInterface(REFIID iid, void** object) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
        *object = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) SelectionDataObject::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

STDMETHODIMP_(ULONG) SelectionDataObject::Release() {
    // Kept in a local because the member is gone after the delete.
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

STDMETHODIMP SelectionDataObject::QueryGetData(FORMATETC* format) {
    // tymed is a set of flags, so a caller that accepts other media as well is still served.
    return m_hasFiles && format->cfFormat == CF_HDROP && (format->tymed & TYMED_HGLOBAL) != 0
               ? S_OK
               : DV_E_FORMATETC;
}

STDMETHODIMP SelectionDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (QueryGetData(format) != S_OK) {
        return DV_E_FORMATETC;
    }
    const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, m_drop.size());
    if (copy == nullptr) {
        return E_OUTOFMEMORY;
    }
    std::memcpy(GlobalLock(copy), m_drop.data(), m_drop.size());
    GlobalUnlock(copy);
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = copy;
    // With no release object named, the caller owns the copy and ReleaseStgMedium frees it.
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

STDMETHODIMP SelectionDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) {
    out->ptd = nullptr;
    return E_NOTIMPL;
}
