// Shows the 3D view with the generated test project on a real display and saves a grabbed frame,
// to look at it under Xvfb; not a test.
//   view3d_gallery <png> [--overlays] [--seconds N]
// --overlays also shows the initial and field conditions and the preview of output "Probe".
#include "Geometry3DFixture.h"
#include "Hyr3DSceneView.h"
#include "X3D_HygrionGeometrie.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char ** argv) {
	QGuiApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() < 2) {
		std::fprintf(stderr, "usage: view3d_gallery <png> [--overlays] [--seconds N]\n");
		return 2;
	}
	const bool overlays = args.contains("--overlays");
	const int secondsAt = int(args.indexOf("--seconds"));
	const int seconds = secondsAt > 0 && secondsAt + 1 < args.size() ? args[secondsAt + 1].toInt() : 0;

	X3D_HygrionGeometrie geometry;
	const HYGRION::Project project = geometry3dtest::generatedProject();
	geometry.convertH6pToX3D(project);
	Hyr3DSceneView view;
	view.setSceneData(geometry.m_materialVoxels, geometry.m_interfaceFaces, geometry.m_initialConditionVoxels,
		geometry.m_fieldConditionVoxels, geometry.m_contactConditionFaces);
	if (overlays) {
		view.setInitialConditionVisible("Wet", true);
		view.setFieldConditionVisible("Heater", true);
		view.setOutputPreview(geometry.outputPreviewGeometry(project, "Probe", 2));
	}
	view.setTitle("Hyr3DSceneView");
	view.setPosition(20, 20);
	view.resize(900, 650);
	view.show();
	QElapsedTimer timer;
	timer.start();
	while (!view.isExposed() && timer.elapsed() < 10000)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
	const QImage image = view.grabImage();
	if (image.isNull() || !image.save(args[1])) {
		std::fprintf(stderr, "no frame grabbed or not saved\n");
		return 1;
	}
	std::printf("rendering available: %s\n", view.renderingAvailable() ? "yes" : "no");
	QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
	return app.exec();
}
