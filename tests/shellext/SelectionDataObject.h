#pragma once
#include <objidl.h>

#include <string>
#include <vector>

// A data object as Explorer hands one to a context-menu handler: the
// selected paths as CF_HDROP, or no CF_HDROP at all for a selection of items
// without file-system paths.
class SelectionDataObject final : public IDataObject {
  public:
    static IDataObject* WithPaths(const std::vector<std::u16string>& paths);
    static IDataObject* WithoutFiles();

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override;
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

  private:
    SelectionDataObject(bool hasFiles, const std::vector<std::u16string>& paths);
    ~SelectionDataObject() = default;

    LONG m_references = 1;
    bool m_hasFiles;
    // DROPFILES followed by the paths, each NUL-terminated, and a final NUL.
    std::vector<char> m_drop;
};
