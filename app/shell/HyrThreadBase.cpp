/*
 * Hands workers to the main window's queue and turns a progress call into one of two signals.
 */
#include "HyrThreadBase.h"

#include "HyrMainWindow.h"

void HyrThreadBase::enqueueWorkerThread() {
	HyrMainWindow::instance()->addWorkerThread(this);
}


void HyrThreadBase::notifyProgress(int totalItems, int currentItem, const QString & caption) {
	if (totalItems == -1)
		emit progressCaptionChanged(caption);
	else
		emit progressInfoChanged(totalItems, currentItem);
}
