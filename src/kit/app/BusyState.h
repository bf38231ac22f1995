#pragma once

#include <QObject>

namespace kit {

// One busy state shared by every page of a window: while any lease is held (a long walk over
// the account, a reload of the shared query) the window lets nothing switch pages or close.
class BusyState : public QObject
{
    Q_OBJECT
public:
    // Busy for the lifetime of the lease.
    class Lease
    {
    public:
        Lease() = default;
        explicit Lease(BusyState& state);
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();

        void release();

    private:
        BusyState* m_state = nullptr;
    };

    explicit BusyState(QObject* parent = nullptr);

    Lease lease() { return Lease(*this); }
    bool isBusy() const { return m_leases > 0; }

signals:
    void busyChanged(bool busy);

private:
    void acquire();
    void releaseOne();

    int m_leases = 0;
};

} // namespace kit
