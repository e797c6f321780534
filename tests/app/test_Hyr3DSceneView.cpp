// Camera navigation and scene content of the 3D view: no OpenGL context is needed, the window
// is never shown.
#include "Hyr3DSceneView.h"
#include "SceneView3DFixture.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace scene3d;

namespace {

// Radians per degree: the view reports yaw and pitch in degrees, std::sin and std::cos take
// radians.
const double degree = M_PI / 180.0;

// sendEvent() delivers before it returns, so the view's key state is up to date at the next line
// and the event can live on the stack.
void sendKey(Hyr3DSceneView & view, QEvent::Type type, int key, bool autoRepeat = false) {
	QKeyEvent e(type, key, Qt::NoModifier, QString(), autoRepeat);
	QCoreApplication::sendEvent(&view, &e);
}

// Only the global position varies, because mouse movement is measured in global coordinates. The
// held-buttons argument names just this button on a press, even if another one is already down,
// and none on a release.
void sendButton(Hyr3DSceneView & view, QEvent::Type type, Qt::MouseButton button, QPoint globalPos) {
	QMouseEvent e(type, QPointF(5, 5), QPointF(5, 5), QPointF(globalPos), button,
		type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
	QCoreApplication::sendEvent(&view, &e);
}

void sendWheel(Hyr3DSceneView & view, QPoint pixelDelta, QPoint angleDelta) {
	QWheelEvent e(QPointF(5, 5), QPointF(5, 5), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier,
		Qt::NoScrollPhase, false);
	QCoreApplication::sendEvent(&view, &e);
}

// a view showing one material box from (0,0,0) to (4,4,2): centre (2,2,1), half diagonal
// sqrt(16+16+4)/2 = 3, camera distance 3.1 * 3 = 9.3
void setFourByFourByTwo(Hyr3DSceneView & view) {
	// The lists are, in order: materials, interfaces, initial conditions, field conditions,
	// contact conditions.
	view.setSceneData({voxel({0, 0, 0}, {4, 4, 2}, "brick")}, {}, {}, {}, {});
}

// counts the update requests a window receives
struct UpdateCounter : QObject {
	int count = 0;
	// Returning false lets the event travel on to the window, so counting does not change its
	// behaviour.
	bool eventFilter(QObject *, QEvent * e) override {
		if (e->type() == QEvent::UpdateRequest)
			++count;
		return false;
	}
};

} // namespace

TEST(Hyr3DSceneViewCamera, ResetFitsTheScene) {
	Hyr3DSceneView view;
	// Without a scene the fit falls back to the origin and radius 1, which gives the distance 3.1
	// * 1.
	view.resetCamera();
	EXPECT_EQ(view.sceneCenter(), QVector3D(0, 0, 0));
	EXPECT_FLOAT_EQ(view.sceneRadius(), 1.0f);
	EXPECT_FLOAT_EQ(view.cameraDistance(), 3.1f);

	// No resetCamera() follows: setting the scene must fit the camera by itself.
	setFourByFourByTwo(view);
	EXPECT_EQ(view.sceneCenter(), QVector3D(2, 2, 1));
	EXPECT_FLOAT_EQ(view.sceneRadius(), 3.0f);
	EXPECT_FLOAT_EQ(view.cameraDistance(), 9.3f);
	EXPECT_FLOAT_EQ(view.cameraYaw(), -35.0f);
	EXPECT_FLOAT_EQ(view.cameraPitch(), -22.0f);

	// camera on the z axis turned by pitch about x, then by yaw about y:
	// (0, -d sin(pitch), d cos(pitch)), then x' = z sin(yaw), z' = z cos(yaw)
	const double d = 9.3, pitch = -22 * degree, yaw = -35 * degree;
	// About (-4.95, 3.48, 7.06). The scene centre (2, 2, 1) is not part of it: the position is
	// relative to that centre, while worldToView() below takes true world coordinates.
	const QVector3D eye = view.cameraPosition();
	EXPECT_NEAR(eye.x(), d * std::cos(pitch) * std::sin(yaw), 1e-4);
	EXPECT_NEAR(eye.y(), -d * std::sin(pitch), 1e-4);
	EXPECT_NEAR(eye.z(), d * std::cos(pitch) * std::cos(yaw), 1e-4);
	// the scene centre lies straight ahead at the camera distance (projection still the identity)
	const QVector3D centre = view.worldToView().map(QVector3D(2, 2, 1));
	EXPECT_NEAR(centre.x(), 0, 1e-4);
	EXPECT_NEAR(centre.y(), 0, 1e-4);
	EXPECT_NEAR(centre.z(), -9.3, 1e-4);
}

TEST(Hyr3DSceneViewCamera, KeyboardMoveAndZoom) {
	// camera right vector at yaw -35, pitch -22: the pitch leaves (1,0,0) alone, the yaw turns it
	// to (cos 35, 0, sin 35)
	const QVector3D right(float(std::cos(35 * degree)), 0, float(std::sin(35 * degree)));
	struct Case {
		const char *	name;
		std::vector<int> keys;
		QVector3D		pan;      // after two frames
		float			distance; // after two frames
	};
	// Shift quarters both the pan speed and the zoom rate, 4 % becoming 1 %. Over two frames W
	// gives 9.3 * 0.9216 = 8.571 and Shift+S gives 9.3 * 1.0201 = 9.487. The pan rows keep the
	// distance, so their speed is the same in both frames.
	const Case cases[] = {
		{"D: 0.015 * 9.3 = 0.1395 per frame", {Qt::Key_D}, right * (2 * 0.1395f), 9.3f},
		{"Shift+D: a quarter", {Qt::Key_Shift, Qt::Key_D}, right * (2 * 0.1395f / 4), 9.3f},
		{"A and D cancel", {Qt::Key_A, Qt::Key_D}, QVector3D(), 9.3f},
		// up vector: pitch turns (0,1,0) to (0, cos 22, -sin 22)... then yaw: (sin35 sin22, cos22, -cos35 sin22)
		{"E moves up", {Qt::Key_E}, QVector3D(float(std::sin(35 * degree) * std::sin(22 * degree)),
			float(std::cos(22 * degree)), float(-std::cos(35 * degree) * std::sin(22 * degree))) * (2 * 0.1395f), 9.3f},
		{"W zooms in by 4 % per frame", {Qt::Key_W}, QVector3D(), 9.3f * 0.96f * 0.96f},
		{"Shift+S zooms out by 1 %", {Qt::Key_Shift, Qt::Key_S}, QVector3D(), 9.3f * 1.01f * 1.01f},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Hyr3DSceneView view;
		setFourByFourByTwo(view);
		for (int key : c.keys)
			sendKey(view, QEvent::KeyPress, key);
		EXPECT_TRUE(view.inputEventReceived());
		// One call is one frame. It clears the pending flag, yet the second call moves again
		// without a new event, because the keys are still held.
		view.processInput();
		EXPECT_FALSE(view.inputEventReceived());
		view.processInput();
		EXPECT_NEAR(view.panOffset().x(), c.pan.x(), 1e-5);
		EXPECT_NEAR(view.panOffset().y(), c.pan.y(), 1e-5);
		EXPECT_NEAR(view.panOffset().z(), c.pan.z(), 1e-5);
		EXPECT_NEAR(view.cameraDistance(), c.distance, 1e-4);
	}

	// releasing the key stops the movement; auto-repeated and unwatched keys change nothing
	Hyr3DSceneView view;
	setFourByFourByTwo(view);
	// D arrives here only as an auto-repeat, with no real press before it, so it must not count as
	// held.
	sendKey(view, QEvent::KeyPress, Qt::Key_D, true);
	sendKey(view, QEvent::KeyPress, Qt::Key_X);
	sendKey(view, QEvent::KeyPress, Qt::Key_Shift);
	EXPECT_FALSE(view.inputEventReceived()); // Shift alone is no pending input
	view.processInput();
	EXPECT_EQ(view.panOffset(), QVector3D());
	sendKey(view, QEvent::KeyPress, Qt::Key_D);
	// The release comes before the next frame. Movement depends on the keys that are down when
	// processInput() runs, so this short tap moves nothing.
	sendKey(view, QEvent::KeyRelease, Qt::Key_D);
	view.processInput();
	EXPECT_EQ(view.panOffset(), QVector3D());

	// close to a small scene the speed does not fall below 0.015 per frame
	Hyr3DSceneView small;
	small.resetCamera();
	// The bound is reached in frame 85: 3.1 * 0.96^84 is still just above 0.1, 3.1 * 0.96^85 is
	// about 0.097. The remaining frames check that the distance stays there.
	for (int i = 0; i < 100; ++i) { // W: 3.1 * 0.96^100 = 0.053, bounded below by 0.1
		sendKey(small, QEvent::KeyPress, Qt::Key_W);
		small.processInput();
	}
	EXPECT_FLOAT_EQ(small.cameraDistance(), 0.1f);
	sendKey(small, QEvent::KeyRelease, Qt::Key_W);
	sendKey(small, QEvent::KeyPress, Qt::Key_D);
	small.processInput();
	// Purely proportional speed would be 0.015 * 0.1 = 0.0015 here, so the expected length shows
	// the lower limit at work.
	EXPECT_NEAR(small.panOffset().length(), 0.015f, 1e-6);
}

TEST(Hyr3DSceneViewCamera, MouseRotateAndPan) {
	// The view reads the real cursor, so the test moves it. Presses use this same point as their
	// position, otherwise the first delta would contain an unrelated jump, and the last line puts
	// the cursor back.
	const QPoint start = QCursor::pos();
	{
		// rotation only: yaw unbounded, pitch stops at 85 and -85
		Hyr3DSceneView view;
		setFourByFourByTwo(view);
		sendButton(view, QEvent::MouseButtonPress, Qt::RightButton, start);
		EXPECT_FALSE(view.inputEventReceived()); // a held button without movement requests nothing
		QCursor::setPos(start + QPoint(1000, -1000));
		// No move event is sent. checkInput() compares the cursor with the stored position and
		// raises the pending flag when they differ.
		view.checkInput();
		EXPECT_TRUE(view.inputEventReceived());
		view.processInput();
		// 0.4 degrees per pixel: 1000 pixels to the right turn the yaw by -400 to -435, which is
		// not wrapped into a full circle.
		EXPECT_FLOAT_EQ(view.cameraYaw(), -35 - 400.0f);
		// Moving up raises the pitch: -22 + 1000 * 0.4 = 378, cut to 85.
		EXPECT_FLOAT_EQ(view.cameraPitch(), 85.0f);
		QCursor::setPos(start + QPoint(1000, 2000));
		// The delta counts from the previous frame, so it is (0, 3000): 85 - 1200 is cut to -85.
		view.processInput();
		EXPECT_FLOAT_EQ(view.cameraPitch(), -85.0f);
		EXPECT_EQ(view.panOffset(), QVector3D());
	}
	{
		// both buttons: the rotation takes the movement, the pan sees none
		QCursor::setPos(start);
		Hyr3DSceneView view;
		setFourByFourByTwo(view);
		sendButton(view, QEvent::MouseButtonPress, Qt::RightButton, start);
		sendButton(view, QEvent::MouseButtonPress, Qt::MiddleButton, start);
		QCursor::setPos(start + QPoint(10, 5));
		view.processInput();
		// 10 * 0.4 = 4 degrees of yaw and 5 * 0.4 = 2 degrees of pitch. Taking the delta moves the
		// stored position, which leaves (0, 0) for the pan in the same frame.
		EXPECT_FLOAT_EQ(view.cameraYaw(), -39.0f);
		EXPECT_FLOAT_EQ(view.cameraPitch(), -24.0f);
		EXPECT_EQ(view.panOffset(), QVector3D());
	}
	{
		// pan alone: s = 0.0025 * 9.3; right by -dx * s, up by dy * s, along the camera axes
		QCursor::setPos(start);
		Hyr3DSceneView view;
		setFourByFourByTwo(view);
		sendButton(view, QEvent::MouseButtonPress, Qt::MiddleButton, start);
		QCursor::setPos(start + QPoint(-40, 0));
		view.processInput();
		// 0.02325 per pixel, so 40 pixels to the left shift the view by 0.93 along the camera's
		// right axis: about 0.762 in x and 0.533 in z.
		const float s = 0.0025f * 9.3f;
		EXPECT_NEAR(view.panOffset().x(), 40 * s * std::cos(35 * degree), 1e-5);
		EXPECT_NEAR(view.panOffset().y(), 0, 1e-6);
		EXPECT_NEAR(view.panOffset().z(), 40 * s * std::sin(35 * degree), 1e-5);
		sendButton(view, QEvent::MouseButtonRelease, Qt::MiddleButton, start);
		// The cursor moves again, but with the button released this must not count as input.
		QCursor::setPos(start + QPoint(-80, 0));
		view.checkInput();
		EXPECT_FALSE(view.inputEventReceived());
	}
	QCursor::setPos(start);
}

TEST(Hyr3DSceneViewCamera, WheelZoomAndDistanceBounds) {
	struct Case {
		const char *	name;
		QPoint			pixelDelta;
		QPoint			angleDelta;
		bool			shift;
		double			zoomFactor;
		float			distance;
	};
	// Each forward step multiplies the distance by the factor and each backward step divides by
	// it. An angle delta of 240 is two steps: 9.3 * 0.99^2 = 9.115. The 5000-pixel rows would run
	// far past the bounds, so they end at 50 * 3 = 150 and 0.1 * 3 = 0.3.
	const Case cases[] = {
		{"one notch", {0, 0}, {0, 120}, false, 0.996, 9.3f * 0.996f},
		{"one pixel", {0, 1}, {0, 0}, false, 0.996, 9.3f * 0.996f},
		{"notch back", {0, 0}, {0, -120}, false, 0.996, float(9.3 / 0.996f)},
		// Shift: f = 1 - (1 - 0.996) * 0.25 = 0.999
		{"shift slows", {0, 0}, {0, 120}, true, 0.996, 9.3f * 0.999f},
		{"factor 0.99", {0, 0}, {0, 240}, false, 0.99, float(9.3 * std::pow(double(0.99f), 2))},
		// bounds of 0.1 and 50 times the radius 3
		{"far out", {0, -5000}, {0, 0}, false, 0.996, 150.0f},
		{"close in", {0, 5000}, {0, 0}, false, 0.996, 0.3f},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Hyr3DSceneView view;
		setFourByFourByTwo(view);
		view.setWheelZoomFactor(c.zoomFactor);
		if (c.shift)
			sendKey(view, QEvent::KeyPress, Qt::Key_Shift);
		sendWheel(view, c.pixelDelta, c.angleDelta);
		// Shift alone raises no pending flag, so in the Shift row too this comes from the wheel.
		EXPECT_TRUE(view.inputEventReceived());
		view.processInput();
		// The tolerance is relative because the expected distances range from 0.3 to 150.
		EXPECT_NEAR(view.cameraDistance(), c.distance, 1e-4 * c.distance);
	}
	struct Clamp { double in, out; };
	// The factor is held between 0.99 and 0.9999. Staying below 1 matters: at 1 the wheel would do
	// nothing, and above 1 a forward step would zoom out.
	for (const Clamp & c : {Clamp{0.5, 0.99}, Clamp{1.5, 0.9999}, Clamp{0.995, 0.995}}) {
		Hyr3DSceneView view;
		view.setWheelZoomFactor(c.in);
		EXPECT_DOUBLE_EQ(view.wheelZoomFactor(), c.out) << c.in;
	}
}

TEST(Hyr3DSceneViewContent, VisibilityFilters) {
	Hyr3DSceneView view;
	view.setSceneData(
		{voxel({0, 0, 0}, {1, 1, 1}, "brick"), voxel({1, 0, 0}, {1, 1, 1}, "plaster"), voxel({2, 0, 0}, {1, 1, 1}, "brick")},
		{face({0, 0, 1}, 3, 1, "outside")},
		{voxel({0, 0, 0}, {3, 1, 1}, "initial")},
		{voxel({0, 0, 0}, {1, 1, 1}, "source")},
		{face({0, 0, 0}, 3, 1, "contact")});
	EXPECT_EQ(view.materialObject().vertexCount(), 3 * 36);
	// 36 vertices are a closed plate of 12 triangles; interfaces are not drawn as flat rectangles,
	// which would give 12.
	EXPECT_EQ(view.interfaceObject().vertexCount(), 36);
	EXPECT_TRUE(view.initialConditionObject().isEmpty());
	EXPECT_TRUE(view.fieldConditionObject().isEmpty());
	EXPECT_TRUE(view.contactConditionObject().isEmpty());
	EXPECT_TRUE(view.outputElementObject().isEmpty());

	// a name that no record carries changes nothing
	const std::vector<Hyr3DVertex> before = view.materialObject().vertices();
	view.setMaterialVisible("concrete", false);
	ASSERT_EQ(view.materialObject().vertices().size(), before.size());
	// Comparing bytes also catches a changed order of the boxes. The size check above must come
	// first, as it keeps the comparison inside both arrays.
	EXPECT_EQ(0, std::memcmp(view.materialObject().vertices().data(), before.data(), before.size() * sizeof(Hyr3DVertex)));
	// two voxels of one name go and come together; hiding stays across other toggles
	view.setMaterialVisible("brick", false);
	ASSERT_EQ(view.materialObject().vertexCount(), 36);
	// The plaster box is the one left, and its lower corner is (1, 0, 0).
	EXPECT_EQ(view.materialObject().boundingBoxMin(), QVector3D(1, 0, 0));
	// Toggling plaster rebuilds the material layer, and the bricks must not come back with it.
	view.setMaterialVisible("plaster", false);
	view.setMaterialVisible("plaster", true);
	EXPECT_EQ(view.materialObject().vertexCount(), 36);
	view.setMaterialVisible("brick", true);
	EXPECT_EQ(view.materialObject().vertexCount(), 3 * 36);

	view.setInterfaceVisible("", false);
	EXPECT_EQ(view.interfaceObject().vertexCount(), 36);
	view.setInterfaceVisible("outside", false);
	EXPECT_TRUE(view.interfaceObject().isEmpty());

	view.setInitialConditionVisible("initial", true);
	view.setFieldConditionVisible("source", true);
	view.setContactConditionVisible("contact", true);
	EXPECT_EQ(view.initialConditionObject().vertexCount(), 36);
	EXPECT_EQ(view.fieldConditionObject().vertexCount(), 36);
	EXPECT_EQ(view.contactConditionObject().vertexCount(), 36);
	view.setFieldConditionVisible("source", false);
	EXPECT_TRUE(view.fieldConditionObject().isEmpty());

	// a new scene starts over: conditions hidden, interfaces shown, the camera fitted
	view.setSceneData({voxel({0, 0, 0}, {4, 4, 2}, "brick")}, {face({0, 0, 1}, 3, 1, "outside")},
		{voxel({0, 0, 0}, {3, 1, 1}, "initial")}, {}, {});
	// "outside" was hidden and "initial" shown in the previous scene. Both names return here, so
	// these checks show that visibility is not carried over by name.
	EXPECT_EQ(view.interfaceObject().vertexCount(), 36);
	EXPECT_TRUE(view.initialConditionObject().isEmpty());
	EXPECT_FLOAT_EQ(view.sceneRadius(), 3.0f);
}

TEST(Hyr3DSceneViewContent, OutputPreview) {
	Hyr3DSceneView view;
	X3D_HygrionGeometrie::OutputPreview preview;
	X3D_HygrionGeometrie::PreviewPoint point;
	point.m_point = {1, 1, 1};
	point.m_markerSize = {0.2, 0.2, 0.2};
	point.m_color = KOR::Color(255, 255, 0);
	point.m_outputName = "T";
	preview.m_points.push_back(point);
	X3D_HygrionGeometrie::PreviewVoxel element;
	element.m_position = {0, 0, 0};
	element.m_size = {1, 2, 3};
	preview.m_voxels.push_back(element);
	X3D_HygrionGeometrie::PreviewFace side;
	// Assigns just the Face part of the preview face; members that PreviewFace adds keep their
	// initial values.
	static_cast<X3D_HygrionGeometrie::Face &>(side) = face({0, 0, 0}, 1, 1, "s");
	preview.m_faces.push_back(side);
	view.setOutputPreview(preview);

	const Hyr3DMeshObject & marker = view.outputCoordinateObject();
	ASSERT_EQ(marker.vertexCount(), 36);
	for (int i = 0; i < 3; ++i) {
		// The marker is centred on its point: 1 - 0.2 / 2 = 0.9 and 1 + 0.2 / 2 = 1.1. A preview
		// voxel, in contrast, starts at its position and extends by its size.
		EXPECT_NEAR(marker.boundingBoxMin()[i], 0.9f, 1e-6);
		EXPECT_NEAR(marker.boundingBoxMax()[i], 1.1f, 1e-6);
	}
	EXPECT_EQ(view.outputElementObject().boundingBoxMax(), QVector3D(1, 2, 3));
	// Four triangles, two for each side of a flat rectangle, instead of the 36 vertices of a
	// plate.
	EXPECT_EQ(view.outputSideObject().vertexCount(), 12);

	// a new scene keeps the preview; clearing empties the three layers
	view.setSceneData({voxel({0, 0, 0}, {1, 1, 1}, "brick")}, {}, {}, {}, {});
	EXPECT_FALSE(view.outputCoordinateObject().isEmpty());
	view.clearOutputPreview();
	EXPECT_TRUE(view.outputElementObject().isEmpty());
	EXPECT_TRUE(view.outputSideObject().isEmpty());
	EXPECT_TRUE(view.outputCoordinateObject().isEmpty());
}

TEST(Hyr3DSceneViewContent, Opacities) {
	Hyr3DSceneView view;
	UpdateCounter updates;
	view.installEventFilter(&updates);
	struct Clamp { float in, out; };
	// Stored opacities are held between 0.05 and 1. NaN needs its own row, since it compares false
	// with both limits; it ends as fully opaque.
	const Clamp clamps[] = {{0, 0.05f}, {2, 1}, {0.05f, 0.05f}, {-1, 0.05f}, {0.3f, 0.3f}, {1, 1},
		{std::numeric_limits<float>::quiet_NaN(), 1}};
	for (const Clamp & c : clamps) {
		SCOPED_TRACE(c.in);
		view.setMaterialOpacity(c.in);
		view.setInterfaceOpacity(c.in);
		view.setInitialConditionOpacity(c.in);
		view.setContactConditionOpacity(c.in);
		view.setFieldConditionOpacity(c.in);
		for (float stored : {view.materialOpacity(), view.interfaceOpacity(), view.initialConditionOpacity(),
			view.contactConditionOpacity(), view.fieldConditionOpacity()})
		{
			EXPECT_FLOAT_EQ(stored, c.out);
		}
	}
	// Update requests are posted events, so without this call the counter would read 0 whether or
	// not any had been made.
	QCoreApplication::processEvents();
	EXPECT_EQ(updates.count, 0); // hidden: no update requests

	view.setInitialConditionOpacity(0.05f);
	// The overlay has its own lower limit of 0.15 on top of the stored value; 0.55 below lies
	// above it and passes unchanged.
	EXPECT_FLOAT_EQ(view.initialConditionOverlayOpacity(), 0.15f);
	view.setFieldConditionOpacity(0.55f);
	EXPECT_FLOAT_EQ(view.fieldConditionOverlayOpacity(), 0.55f);

	X3D_HygrionGeometrie::OutputPreview preview;
	X3D_HygrionGeometrie::PreviewVoxel element;
	// The content of the element does not matter here, it just makes the preview non-empty.
	element.m_size = {1, 1, 1};
	preview.m_voxels.push_back(element);

	struct Case {
		const char *	name;
		bool			output;
		bool			autoFade;
		bool			condition;
		float			material;
		float			interface;
	};
	// The output preview wins over a shown condition and ignores the auto-fade switch. A condition
	// on its own fades just the materials, to 0.22, and only while auto-fade is on.
	const Case cases[] = {
		{"plain", false, true, false, 0.45f, 0.8f},
		{"output preview", true, true, false, 0.12f, 0.18f},
		{"initial condition shown", false, true, true, 0.22f, 0.8f},
		{"auto-fade off", false, false, true, 0.45f, 0.8f},
		{"output and condition", true, true, true, 0.12f, 0.18f},
		{"output, auto-fade off", true, false, true, 0.12f, 0.18f},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Hyr3DSceneView v;
		v.setSceneData({voxel({0, 0, 0}, {1, 1, 1}, "brick")}, {face({0, 0, 1}, 1, 1, "i")},
			{voxel({0, 0, 0}, {1, 1, 1}, "initial")}, {}, {});
		v.setAutoFadeMaterials(c.autoFade);
		if (c.output)
			v.setOutputPreview(preview);
		if (c.condition)
			v.setInitialConditionVisible("initial", true);
		EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), c.material);
		EXPECT_FLOAT_EQ(v.effectiveInterfaceOpacity(), c.interface);
		// hiding the last condition again restores the material opacity
		v.setInitialConditionVisible("initial", false);
		EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), c.output ? 0.12f : 0.45f);
	}
	// a field condition fades the materials too
	Hyr3DSceneView v;
	v.setSceneData({voxel({0, 0, 0}, {1, 1, 1}, "brick")}, {}, {}, {voxel({0, 0, 0}, {1, 1, 1}, "source")}, {});
	v.setFieldConditionVisible("source", true);
	EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), 0.22f);
	v.setMaterialOpacity(0.1f);
	// Fading is an upper limit, min(0.1, 0.22) = 0.1: materials already fainter than that are not
	// made more opaque.
	EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), 0.1f);
}
