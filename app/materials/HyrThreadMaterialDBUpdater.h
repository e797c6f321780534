#ifndef HyrThreadMaterialDBUpdaterH
#define HyrThreadMaterialDBUpdaterH

#include <atomic>

#include "HyrThreadBase.h"

/*! Stand-in for the reader of the material database folders: it reads nothing and leaves the
	material lists of the settings as they are, so the queue and the waits around it work now.
*/
class HyrThreadMaterialDBUpdater : public HyrThreadBase {
	Q_OBJECT
public:
	HyrThreadMaterialDBUpdater() = default;

	void stop() override { m_keepRunning = false; }

protected:
	void run() override {}

private:
	std::atomic<bool>	m_keepRunning{true};
};

#endif // HyrThreadMaterialDBUpdaterH
