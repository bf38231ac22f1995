#pragma once

#include <QtGlobal>

namespace ledger {

// Where the next balance walk begins (its base is the movement with ID value() - 1): the number
// of rows loaded, lowered to the lowest movement the user touched on the page since.
class StartMark
{
public:
    int value() const { return m_value; }

    // The page's first showing, "Cancelar" and the end of every walk: the rows of the account.
    void reset(int rowCount) { m_value = rowCount; }
    // A click on a movement in the grid, or the start of an edit of it.
    void touch(qint64 id)
    {
        if (id > 0 && id < m_value)
            m_value = static_cast<int>(id);
    }
    // A deletion sets the mark where the walk after it must begin, wherever that lies.
    void moveTo(int value) { m_value = value; }

private:
    int m_value = 0;
};

} // namespace ledger
