// The construction view on the largest grid the discretisation dialog accepts in 2D: 1000 x 200
// cells, 20 material layers of 50 columns each, interfaces on all four outer sides and 50
// coordinate outputs. Times the full scene rebuild (updateScene, what opening a project does)
// and one repaint of a 1200 x 800 view at the zoom that fits the construction, offscreen.
// Each step runs several times; prints the fastest and the slowest run in milliseconds.
//
// Usage: bench_constructionview [runs]   (default 5)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <HYGRION_Assignment.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include "HyrConstants.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

// LAYERS has to divide COLUMNS without remainder, since the layer width is an integer quotient
// (1000 / 20 = 50); otherwise the last columns would get no material.
const unsigned int COLUMNS = 1000;
const unsigned int ROWS = 200;
const unsigned int LAYERS = 20;
const unsigned int OUTPUTS = 50;

// Builds an assignment in the plane z = 0. Callers pass zero-based cell indices with both ends
// included.
HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, HYGRION::Assignment::location_t location,
							   const std::string & name, unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
	HYGRION::Assignment a(type);
	a.m_location = location;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	return a;
}

// Appends to the project's lists without clearing them, so it expects a newly created project.
// Materials and their assignments are tied together by the display name alone.
void fillProject(HYGRION::Project & p) {
	// The steps add up to 1 in both directions (1000 x 0.001 and 200 x 0.005); the output
	// coordinates below rely on that.
	p.m_discretization.m_xSteps.m_data.assign(COLUMNS, 0.001);
	p.m_discretization.m_ySteps.m_data.assign(ROWS, 0.005);
	std::vector<HYGRION::Assignment> & list = p.m_assignments.m_assignmentList;
	for (unsigned int l = 0; l < LAYERS; ++l) {
		HYGRION::MaterialReference ref;
		ref.m_displayName = "Layer " + std::to_string(l);
		// The components stay within 0 to 255 for 20 layers: the last one (l = 19) gets 230 and
		// 67.
		ref.m_color = KOR::Color(static_cast<int>(40 + 10 * l), static_cast<int>(200 - 7 * l), 120);
		p.m_materials.m_materialReferences.push_back(ref);
		const unsigned int w = COLUMNS / LAYERS;
		// Layer 0 covers columns 0 to 49, layer 19 columns 950 to 999, each over the full height.
		list.push_back(assignment(HYGRION::Assignment::ST_MATERIAL, HYGRION::Assignment::SL_ELEMENT,
								  ref.m_displayName, l * w, 0, l * w + w - 1, ROWS - 1));
	}
	using A = HYGRION::Assignment;
	// Each interface range is the single row or column of cells along its side; row 0 is the
	// bottom one.
	list.push_back(assignment(A::ST_INTERFACE, A::SL_LEFT, "Outside", 0, 0, 0, ROWS - 1));
	list.push_back(assignment(A::ST_INTERFACE, A::SL_RIGHT, "Inside", COLUMNS - 1, 0, COLUMNS - 1, ROWS - 1));
	list.push_back(assignment(A::ST_INTERFACE, A::SL_BOTTOM, "Ground", 0, 0, COLUMNS - 1, 0));
	list.push_back(assignment(A::ST_INTERFACE, A::SL_TOP, "Roof", 0, ROWS - 1, COLUMNS - 1, ROWS - 1));
	for (unsigned int o = 0; o < OUTPUTS; ++o) {
		A a(A::ST_OUTPUT);
		a.m_location = A::SL_COORDINATE;
		a.m_referenceName = "Temperature " + std::to_string(o);
		// Spreads the outputs evenly over the width, from 0.01 (o = 0) to 0.99 (o = 49), at
		// mid-height.
		a.m_x = (o + 0.5) * 0.02;
		a.m_y = 0.5;
		list.push_back(a);
	}
}

double millisecondsOf(const std::function<void()> & f) {
	const auto start = std::chrono::steady_clock::now();
	f();
	return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char ** argv) {
	// Text that is not a number gives 0 and so becomes one run; the result vectors are thus never
	// empty when front() and back() are read.
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
	// Qt picks its platform plugin when QApplication is constructed, so this must come first. A
	// platform set by the caller is kept.
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// settings of our own, never the user's
	QTemporaryDir home;
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	QApplication app(argc, argv);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	settings.read();
	HyrProjectHandler handler;
	handler.createProject();
	fillProject(handler.project());

	HyrConstructionGraphicsView view;
	view.resize(1200, 800);
	view.show();
	// Handles the pending show and resize events now, so that they do not fall into the first
	// timed run.
	QApplication::processEvents();

	std::vector<double> rebuild;
	std::vector<double> paint;
	for (int r = 0; r < runs; ++r) {
		rebuild.push_back(millisecondsOf([&]() { view.updateScene(); }));
		// Fits the rebuilt scene outside both timings, so that every repaint shows the whole
		// construction.
		view.zoomToFit();
		// grab() renders the viewport into a pixmap before it returns, so the paint is timed
		// without waiting for the event loop.
		paint.push_back(millisecondsOf([&]() { view.viewport()->grab(); }));
	}
	// After sorting, front() is the fastest run and back() the slowest.
	std::sort(rebuild.begin(), rebuild.end());
	std::sort(paint.begin(), paint.end());
	std::printf("construction view, %u x %u cells, %u layers, %u coordinate outputs, %d runs\n",
				COLUMNS, ROWS, LAYERS, OUTPUTS, runs);
	std::printf("  items in the scene: %lld (cells %lld, boundary lines %lld)\n",
				static_cast<long long>(view.scene()->items().size()),
				static_cast<long long>(view.m_discItems.size()),
				static_cast<long long>(view.m_boundaryLineItems.size()));
	std::printf("  updateScene   fastest %8.1f ms   slowest %8.1f ms\n", rebuild.front(), rebuild.back());
	std::printf("  repaint       fastest %8.1f ms   slowest %8.1f ms\n", paint.front(), paint.back());
	return 0;
}
