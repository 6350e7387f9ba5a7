#pragma once

// Set while code brings the chapter, verse or heading selectors of a view in line with a
// position: such a change must not navigate. One flag for all views, as a change in one view
// may reach another through the event loop.
class SelectorSyncGuard
{
public:
    bool isSet() const { return m_set; }
    void set() { m_set = true; }
    void clear() { m_set = false; }

    // Sets the guard for the life of the scope and clears it afterwards.
    class Scope
    {
    public:
        explicit Scope(SelectorSyncGuard &guard)
            : m_guard(guard)
        {
            m_guard.set();
        }
        ~Scope() { m_guard.clear(); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        SelectorSyncGuard &m_guard;
    };

private:
    bool m_set = false;
};
