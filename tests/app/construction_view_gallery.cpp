// Shows the construction view of a small 2D project built in code, to look at under Xvfb: two
// materials, a void region, interfaces on the left and right, a contact condition between the
// materials, two coordinate outputs, a highlighted interface and a highlighted output, and a
// selected cell range.
//
// Usage: construction_view_gallery [seconds] [editor]   (default 30; 0 runs until closed)
// "editor" shows the construction editor page instead, with the project as 3D grid of three z
// slices (the z panel shown), the middle slice chosen and a cell range selected.
// "disc" shows the editor page with the discretisation dialog open on column 2 (variable grid,
// refined at both ends, with its statistics and preview).
// "sketch" shows the sketch export dialog of the editor page for a three-layer wall (plaster,
// brick, insulation; indoors at the left, outdoors at the right).

#include <cstdlib>

#include <string>

#include <QAction>
#include <QApplication>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <HYGRION_Assignment.h>
#include <HYGRION_Interface.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include "HyrConstants.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrConstructionWidget.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

using A = HYGRION::Assignment;

A assignment(A::type_t type, A::location_t location, const std::string & name,
			 unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
	A a(type);
	a.m_location = location;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	return a;
}

A coordinate(double x, double y) {
	A a(A::ST_OUTPUT);
	a.m_location = A::SL_COORDINATE;
	a.m_referenceName = "Temperature";
	a.m_x = x;
	a.m_y = y;
	return a;
}

} // namespace

int main(int argc, char ** argv) {
	const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
	QTemporaryDir home;
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	QApplication app(argc, argv);
	Q_INIT_RESOURCE(Hygrion6);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	settings.read();
	HyrProjectHandler handler;
	handler.createProject();
	HYGRION::Project & p = handler.project();
	// 8 columns x 6 rows: brick (columns 0-4), insulation (columns 5-7), a void notch top right
	p.m_discretization.m_xSteps.m_data = { 0.02, 0.05, 0.1, 0.05, 0.02, 0.03, 0.06, 0.03 };
	p.m_discretization.m_ySteps.m_data = { 0.05, 0.1, 0.1, 0.1, 0.05, 0.05 };
	HYGRION::MaterialReference brick;
	brick.m_displayName = "Brick";
	brick.m_color = KOR::Color(196, 98, 64);
	HYGRION::MaterialReference insulation;
	insulation.m_displayName = "Insulation";
	insulation.m_color = KOR::Color(250, 230, 120);
	p.m_materials.m_materialReferences = { brick, insulation };
	std::vector<A> & list = p.m_assignments.m_assignmentList;
	list.push_back(assignment(A::ST_MATERIAL, A::SL_ELEMENT, "Brick", 0, 0, 4, 5));
	list.push_back(assignment(A::ST_MATERIAL, A::SL_ELEMENT, "Insulation", 5, 0, 7, 5));
	list.push_back(assignment(A::ST_MATERIAL, A::SL_ELEMENT, "VOID", 6, 4, 7, 5));
	list.push_back(assignment(A::ST_INTERFACE, A::SL_LEFT, "Outside", 0, 0, 0, 5));
	list.push_back(assignment(A::ST_INTERFACE, A::SL_RIGHT, "Inside", 7, 0, 7, 3));
	list.push_back(assignment(A::ST_CONTACTCOND, A::SL_RIGHT, "Adhesive", 4, 0, 4, 5));
	list.push_back(coordinate(0.1, 0.2));
	list.push_back(coordinate(0.33, 0.1));

	if (argc > 2 && std::string(argv[2]) == "sketch") {
		p.m_discretization.m_xSteps.m_data = { 0.015, 0.1, 0.1, 0.1, 0.02, 0.04, 0.04 };
		p.m_discretization.m_ySteps.m_data = { 1.0 };
		p.m_discretization.m_zSteps.m_data = { 1.0 };
		HYGRION::MaterialReference plaster;
		plaster.m_displayName = "Lime plaster";
		plaster.m_color = KOR::Color(230, 230, 210);
		p.m_materials.m_materialReferences.push_back(plaster);
		list = { assignment(A::ST_MATERIAL, A::SL_ELEMENT, "Lime plaster", 0, 0, 0, 0),
				 assignment(A::ST_MATERIAL, A::SL_ELEMENT, "Brick", 1, 0, 3, 0),
				 assignment(A::ST_MATERIAL, A::SL_ELEMENT, "Insulation", 4, 0, 6, 0),
				 assignment(A::ST_INTERFACE, A::SL_LEFT, "Indoor", 0, 0, 0, 0),
				 assignment(A::ST_INTERFACE, A::SL_RIGHT, "Outdoor", 6, 0, 6, 0) };
		HYGRION::Interface indoor;
		indoor.m_name = "Indoor";
		indoor.m_type = HYGRION::Interface::IT_ENGINEERING_INDOOR;
		HYGRION::Interface outdoor;
		outdoor.m_name = "Outdoor";
		outdoor.m_type = HYGRION::Interface::IT_ENGINEERING_OUTDOOR;
		p.m_conditions.m_interfaceList = { indoor, outdoor };
		HyrConstructionWidget editor(nullptr);
		editor.resize(1300, 600);
		handler.setModified(0xFF0001, nullptr);
		if (seconds > 0)
			QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
		QTimer::singleShot(100, &editor, [&]() { editor.findChild<QAction *>("actionExportSketch")->trigger(); });
		return app.exec();
	}
	if (argc > 2 && std::string(argv[2]) == "disc") {
		HyrConstructionWidget editor(nullptr);
		editor.setWindowTitle("Construction editor");
		editor.resize(1300, 600);
		editor.show();
		handler.setModified(0xFF0001, nullptr);
		QTimer::singleShot(100, &editor, [&]() {
			editor.graphicsView()->selectCells(KOR::rectangle<unsigned int>(2, 5, 2, 0));
			if (seconds > 0)
				QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
			editor.findChild<QAction *>("actionDiscretizeColumns")->trigger();
		});
		return app.exec();
	}
	if (argc > 2 && std::string(argv[2]) == "editor") {
		p.m_discretization.m_zSteps.m_data = { 0.1, 0.2, 0.1 };
		for (A & a : list)
			a.m_range.z2 = 2;
		HyrConstructionWidget editor(nullptr);
		editor.setWindowTitle("Construction editor");
		editor.resize(1300, 600);
		editor.show();
		handler.setModified(0xFF0001, nullptr);
		editor.setProjectCheckStatus(1, 2);
		QTimer::singleShot(100, &editor, [&]() {
			editor.findChild<QSpinBox *>("spinBoxZIndex")->setValue(1);
			editor.graphicsView()->selectCells(KOR::rectangle<unsigned int>(5, 3, 5, 1));
		});
		if (seconds > 0)
			QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
		return app.exec();
	}

	HyrConstructionGraphicsView view;
	view.setWindowTitle("Construction view");
	view.resize(1000, 700);
	view.show();
	handler.setModified(0xFF0001, nullptr);
	QTimer::singleShot(100, &view, [&]() {
		view.highlightAssignments({ list[4], list[6] });
		view.selectCells(KOR::rectangle<unsigned int>(1, 1, 2, 0));
	});
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
	return app.exec();
}
