#include "HyrThreadBase.h"

#include "HyrMainWindow.h"

void HyrThreadBase::enqueueWorkerThread() {
	HyrMainWindow::instance()->addWorkerThread(this);
}
