#ifndef SketchWidgetFixtureH
#define SketchWidgetFixtureH

#include <deque>
#include <functional>
#include <vector>

#include <QString>

#include <V2D_AssignmentStyleDialog.h>
#include <V2D_DataCollection2D.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_MeasurementChain.h>
#include <V2D_MeasurementChainInfo.h>
#include <V2D_Widget2DView.h>

#include "SketchFixture.h"

/*! \file SketchWidgetFixture.h
	The sketch widget with its file dialogs, message boxes and area style dialog answered by the
	test, and the two measurement chains of the fixture sketch.
*/

namespace sketchtest {

/*! One request of a file dialog as the widget made it. */
struct FileRequest {
	bool		hasParent;
	QString		caption;
	QString		dir;
	QString		filter;
	bool		nativeDialog;
};

/*! A sketch widget whose dialogs are answered from queues: every file dialog takes the next
	name (empty: cancelled) and, for a save dialog, the next selected filter; warnings and
	messages are recorded.
*/
class ScriptedSketch : public V2D::Widget2DView {
public:
	std::deque<QString>						m_fileNames;
	std::deque<QString>						m_filters;
	std::vector<FileRequest>				m_requests;
	std::vector<QString>					m_warnings;
	std::vector<QString>					m_messages;
	/*! Runs in place of the area style dialog; Rejected when not set. */
	std::function<int(V2D::AssignmentStyleDialog &)>	m_styleDialog;

protected:
	QString getSaveFileName(QWidget * parent, const QString & caption, const QString & dir, const QString & filter,
							QString * selectedFilter, QFileDialog::Options options) override
	{
		m_requests.push_back({ parent != nullptr, caption, dir, filter, !options.testFlag(QFileDialog::DontUseNativeDialog) });
		if (selectedFilter != nullptr && !m_filters.empty()) {
			*selectedFilter = m_filters.front();
			m_filters.pop_front();
		}
		return next();
	}
	QString getOpenFileName(QWidget * parent, const QString & caption, const QString & dir, const QString & filter,
							QFileDialog::Options options) override
	{
		m_requests.push_back({ parent != nullptr, caption, dir, filter, !options.testFlag(QFileDialog::DontUseNativeDialog) });
		return next();
	}
	void showWarning(const QString & title, const QString & text) override { m_warnings.push_back(title + "|" + text); }
	void showMessage(const QString & text) override { m_messages.push_back(text); }
	int runAreaStyleDialog(V2D::AssignmentStyleDialog & dialog) override {
		return m_styleDialog ? m_styleDialog(dialog) : QDialog::Rejected;
	}

private:
	QString next() {
		if (m_fileNames.empty())
			return QString();
		const QString name = m_fileNames.front();
		m_fileNames.pop_front();
		return name;
	}
};

/*! The fixture's two chains: horizontal over Brick and Insulation, vertical over Brick and the
	contact edge "Joint".
*/
inline std::vector<V2D::MeasurementChainInfo> fixtureChains(const V2D::DataCollection2D & data) {
	using namespace V2D;
	MeasurementChain horizontal(MeasurementChain::MC_Horizontal);
	for (const MaterialAssignment & m : data.materialAssignments())
		horizontal.addElement(MeasurementChainElement(m));
	MeasurementChain vertical(MeasurementChain::MC_Vertical);
	vertical.addElement(MeasurementChainElement(data.materialAssignments().front()));
	for (const Edge & e : data.edges())
		if (e.type() == Edge::ET_Contact)
			vertical.addElement(MeasurementChainElement(e));
	return { horizontal.toInfo(), vertical.toInfo() };
}

} // namespace sketchtest

#endif // SketchWidgetFixtureH
