#ifndef ConstructionViewFixtureH
#define ConstructionViewFixtureH

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QPen>

#include <HYGRION_Assignment.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrConstructionGraphicsScene.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrGraphicsItemDiscElement.h"
#include "HyrProjectHandler.h"

namespace test {

/*! Settings, a project handler with an empty project built in code, and a construction view of
	1000 x 600 pixels listening to it. Grid steps are given in metres.
*/
struct ConstructionViewFixture {
	ConstructionViewFixture() {
		m_handler.createProject();
		m_view = std::make_unique<HyrConstructionGraphicsView>();
		m_view->resize(1000, 600);
	}

	HYGRION::Project & project() { return m_handler.project(); }

	/*! Column and row widths; an empty list stays empty. */
	void grid(const std::vector<double> & xSteps, const std::vector<double> & ySteps) {
		project().m_discretization.m_xSteps.m_data = xSteps;
		project().m_discretization.m_ySteps.m_data = ySteps;
	}

	/*! Adds a material reference of that name and colour. */
	void material(const std::string & name, QColor color) {
		HYGRION::MaterialReference ref;
		ref.m_displayName = name;
		ref.m_color = KOR::Color(color.red(), color.green(), color.blue(), color.alpha());
		project().m_materials.m_materialReferences.push_back(ref);
	}

	static HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, HYGRION::Assignment::location_t location,
										  const std::string & name, unsigned int x1, unsigned int y1,
										  unsigned int x2, unsigned int y2) {
		HYGRION::Assignment a(type);
		a.m_location = location;
		a.m_referenceName = name;
		a.m_range.set(x1, y1, 0, x2, y2, 0);
		return a;
	}

	/*! Appends an assignment to the project. */
	void assign(HYGRION::Assignment::type_t type, HYGRION::Assignment::location_t location,
				const std::string & name, unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
		project().m_assignments.m_assignmentList.push_back(assignment(type, location, name, x1, y1, x2, y2));
	}

	/*! Material over the cell range. */
	void fill(const std::string & name, unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
		assign(HYGRION::Assignment::ST_MATERIAL, HYGRION::Assignment::SL_ELEMENT, name, x1, y1, x2, y2);
	}

	/*! A coordinate output at (x, y) metres. */
	static HYGRION::Assignment coordinate(double x, double y) {
		HYGRION::Assignment a(HYGRION::Assignment::ST_OUTPUT);
		a.m_location = HYGRION::Assignment::SL_COORDINATE;
		a.m_referenceName = "T";
		a.m_x = x;
		a.m_y = y;
		return a;
	}

	/*! A grid change announced as by an undo command (rebuilds the scene). */
	void announce(int code = 11) { m_handler.setModified(code, nullptr); }

	HyrGraphicsItemDiscElement * cell(unsigned int i, unsigned int j) { return m_view->m_discItemGrid[j][i]; }

	SettingsScope										m_settings;
	HyrProjectHandler									m_handler;
	std::unique_ptr<HyrConstructionGraphicsView>		m_view;
};

/*! Records the view's selection signals as texts "changed(l,t,r,b)" and "cleared". */
struct SelectionSignals {
	explicit SelectionSignals(HyrConstructionGraphicsView & view) {
		QObject::connect(&view, &HyrConstructionGraphicsView::selectionChanged, &m_context, [this](QRect r) {
			m_events.push_back("changed(" + std::to_string(r.left()) + "," + std::to_string(r.top()) + ","
							   + std::to_string(r.right()) + "," + std::to_string(r.bottom()) + ")");
		});
		QObject::connect(&view, &HyrConstructionGraphicsView::selectionCleared, &m_context,
						 [this]() { m_events.push_back("cleared"); });
	}
	std::string last() const { return m_events.empty() ? std::string() : m_events.back(); }

	QObject						m_context;
	std::vector<std::string>	m_events;
};

/*! Runs the zero-delay calls that are due. */
inline void processPosted() {
	for (int i = 0; i < 3; ++i)
		QCoreApplication::processEvents();
}

} // namespace test

#endif // ConstructionViewFixtureH
