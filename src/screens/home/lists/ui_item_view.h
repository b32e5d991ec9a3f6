#pragma once

#include "engine/ui/scrolling/list_scroller.h"
#include "screens/home/lists/list_row.h"

namespace hm {

/// Base of the cells of the song lists.
class UIItemView : public ListCell {
public:
    const ListRow& Data() const { return m_data; }

    /// Binds the cell to a row and redraws it, also when it is the same row.
    void SetData(ListRow data) {
        m_data = std::move(data);
        OnUpdate();
    }

    void Awake() override { OnInit(); }
    void OnDestroy() override { UnInit(); }

protected:
    virtual void OnUpdate() {}
    virtual void OnInit() {}
    virtual void UnInit() {}

    ListRow m_data;
};

/// The two text rows of the search board; their words are in their templates.
class TextUIMostItem final : public UIItemView {};
class TextUINoResult final : public UIItemView {};

}  // namespace hm
