#ifndef ExportTestSupportH
#define ExportTestSupportH

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <TestModalWidgets.h>

#include "ChartModelSupport.h"

/*	What the tests of the chart export widgets and dialog share. */

namespace test {

/*! A line chart with two data sets, a title and its legend inside the canvas, 600 x 400 pixels
	(not shown).
*/
struct ExportChart {
	ExportChart() {
		model.addDataSet(unitVector({0, 1, 2, 3}, "m"), unitVector({20, 21, 22, 20}, "C"), "first curve");
		model.addDataSet(unitVector({0, 1, 2, 3}, "m"), unitVector({5, 3, 1, 2}, "C"), "second curve");
		model.setData(4, CHL::AbstractChartModel::LegendPosition);
		chart.setModel(&model);
		chart.resize(600, 400);
	}
	ContentModel	model;
	CHL::Chart		chart;
};

/*! Answers the modal windows while it lives: a file dialog with the next queued name (an empty
	name cancels; the directory it opened in and its name filters are recorded), a message box is recorded as
	"title|text" and closed. Anything else is recorded as unexpected and closed.
*/
class ExportModals {
public:
	ExportModals() {
		m_timer.setInterval(10);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start();
	}
	std::deque<QString>			m_fileNames;
	/*! The filter to select in the next file dialog; empty keeps the preselected one. */
	QString						m_filter;
	std::vector<std::string>	m_boxes;
	std::vector<QString>		m_fileDialogDirectories;
	std::vector<QStringList>	m_fileDialogFilters;
	/*! A dialog under test: while it is the active modal window, the next action is run (from
		the event loop, one at a time); with no action left it is rejected.
	*/
	QWidget *								m_dialog = nullptr;
	std::deque<std::function<void()>>		m_dialogActions;

private:
	void poll() {
		QWidget * w = visibleModalWidget();
		if (w == nullptr)
			return;
		if (w == m_dialog) {
			if (m_actionRunning)
				return;
			if (m_dialogActions.empty()) {
				closeModal(w);
				return;
			}
			std::function<void()> action = m_dialogActions.front();
			m_dialogActions.pop_front();
			m_actionRunning = true;
			QTimer::singleShot(0, [this, action]() {
				action();
				m_actionRunning = false;
			});
			return;
		}
		if (QFileDialog * dlg = qobject_cast<QFileDialog *>(w)) {
			m_fileDialogDirectories.push_back(dlg->directory().absolutePath());
			m_fileDialogFilters.push_back(dlg->nameFilters());
			const QString name = m_fileNames.empty() ? QString() : m_fileNames.front();
			if (!m_fileNames.empty())
				m_fileNames.pop_front();
			if (name.isEmpty()) {
				dlg->reject();
				return;
			}
			if (!m_filter.isEmpty())
				dlg->selectNameFilter(m_filter);
			typeFileName(dlg, name);
			static_cast<QDialog *>(dlg)->accept();
			if (dlg->isVisible()) {
				m_boxes.push_back("file dialog refused " + name.toStdString());
				dlg->reject();
			}
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			m_boxes.push_back((box->windowTitle() + "|" + box->text()).toStdString());
			box->done(QMessageBox::Ok);
		}
		else {
			m_boxes.push_back(std::string("unexpected ") + w->metaObject()->className());
			closeModal(w);
		}
	}
	QTimer	m_timer;
	bool	m_actionRunning = false;
};

} // namespace test

#endif // ExportTestSupportH
