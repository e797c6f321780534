/*
 * Shows the voxel and face records of a model in an OpenGL window, with an orbiting camera and
 * translucent layers. Records are kept in full next to sets of hidden names; a visibility change
 * filters them into a mesh, uploads it and asks for a repaint. Input events only update the
 * handler and request a frame through checkInput, while the camera moves in processInput at the
 * start of paintGL. The camera state ends in m_worldToView, which both shader programs receive.
 * Meshes changed before a context exists wait for initializeGL.
 */
#include "Hyr3DSceneView.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVersionFunctionsFactory>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Keys that move the camera for as long as they are held. Shift is registered separately because
// it only modifies a movement and must not request frames by itself.
const int MoveKeys[] = {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_Q, Qt::Key_E};

// The result lies in 0.05..1, so a layer never vanishes through its opacity: 0.02 becomes 0.05,
// and NaN becomes 1 because the first test is written as a negation.
float clampedOpacity(float opacity) {
	if (!(opacity < 1.0f)) // NaN included
		return 1.0f;
	if (!(opacity > 0.05f))
		return 0.05f;
	return opacity;
}

QVector3D rgbOf(const QColor & c) {
	return QVector3D(float(c.redF()), float(c.greenF()), float(c.blueF()));
}

// Copies the records whose name is not hidden, in their order. Records that share a name therefore
// appear and disappear together.
template <typename Record>
std::vector<Record> shownRecords(const std::vector<Record> & records, const std::set<std::string> & hidden) {
	std::vector<Record> shown;
	shown.reserve(records.size());
	for (const Record & r : records)
		if (hidden.find(r.m_name) == hidden.end())
			shown.push_back(r);
	return shown;
}

} // namespace

Hyr3DSceneView::Hyr3DSceneView() :
	QOpenGLWindow(QOpenGLWindow::NoPartialUpdate, nullptr)
{
	// OpenGL 3.3 for the GLSL 330 programs; deprecated functions stay available so that the
	// outline passes may set a line width of 2, which a forward-compatible core context refuses.
	QSurfaceFormat format;
	format.setVersion(3, 3);
	format.setProfile(QSurfaceFormat::CoreProfile);
	format.setOption(QSurfaceFormat::DeprecatedFunctions);
	format.setDepthBufferSize(24);
	setFormat(format);

	for (int key : MoveKeys)
		m_keyboardMouseHandler.registerKey(key);
	m_keyboardMouseHandler.registerKey(Qt::Key_Shift);

	// The order of the two programs matters: initializeGL, uploadMeshes and the painting code
	// address the grid program as index 0 and the lighting program as index 1.
	Hyr3DShaderProgram grid(":/shaders/lines.vert", ":/shaders/grid.frag");
	grid.m_uniformNames << "worldToView" << "lineColor" << "backColor";
	m_shaderPrograms.append(grid);
	Hyr3DShaderProgram lighting(":/shaders/phongShading.vert", ":/shaders/phongShading.frag");
	lighting.m_uniformNames << "worldToView" << "lightPos" << "viewPos" << "opacity";
	m_shaderPrograms.append(lighting);

	updateCamera();
}

Hyr3DSceneView::~Hyr3DSceneView() {
	// Programs, vertex arrays and buffers can only be freed with the context current, so this
	// comes before any release.
	makeCurrent();
	for (Hyr3DShaderProgram & p : m_shaderPrograms)
		p.releaseProgram();
	if (isValid())
		m_gridObject.destroy();
	for (Hyr3DMeshObject * mesh : {&m_materialObject, &m_interfaceObject, &m_initialConditionObject,
		&m_contactConditionObject, &m_fieldConditionObject, &m_outputElementObject, &m_outputSideObject,
		&m_outputCoordinateObject})
	{
		mesh->destroy();
	}
}

// ---------------------------------------------------------------- scene content

void Hyr3DSceneView::setSceneData(const std::vector<X3D_HygrionGeometrie::Voxel> & materialVoxels,
	const std::vector<X3D_HygrionGeometrie::Face> & interfaceFaces,
	const std::vector<X3D_HygrionGeometrie::Voxel> & initialConditionVoxels,
	const std::vector<X3D_HygrionGeometrie::Voxel> & fieldConditionVoxels,
	const std::vector<X3D_HygrionGeometrie::Face> & contactConditionFaces)
{
	m_materialVoxels = materialVoxels;
	m_interfaceFaces = interfaceFaces;
	m_initialConditionVoxels = initialConditionVoxels;
	m_fieldConditionVoxels = fieldConditionVoxels;
	m_contactConditionFaces = contactConditionFaces;

	m_hiddenMaterials.clear();
	m_hiddenInitialConditions.clear();
	m_hiddenInterfaces.clear();
	m_hiddenContactConditions.clear();
	m_hiddenFieldConditions.clear();
	// Materials and interfaces start visible, but all conditions start hidden, so their meshes are
	// built empty below until a name is switched on.
	for (const auto & v : m_initialConditionVoxels)
		m_hiddenInitialConditions.insert(v.m_name);
	for (const auto & v : m_fieldConditionVoxels)
		m_hiddenFieldConditions.insert(v.m_name);
	for (const auto & f : m_contactConditionFaces)
		m_hiddenContactConditions.insert(f.m_name);

	rebuildMaterialObject();
	rebuildInitialConditionObject();
	rebuildFieldConditionObject();
	rebuildContactConditionObject();
	// The empty name leaves the hidden set alone and just rebuilds and uploads the interface mesh.
	// The upload that follows skips that mesh, as its stale flag is already cleared.
	setInterfaceVisible(std::string(), true);
	uploadMeshes({&m_materialObject, &m_interfaceObject, &m_initialConditionObject, &m_contactConditionObject,
		&m_fieldConditionObject});
	// Has to follow the rebuilds, because the camera is fitted to the bounding boxes of the
	// meshes, which cover shown records only.
	resetCamera();
}

void Hyr3DSceneView::setMaterialVisible(const std::string & name, bool visible) {
	if (visible)
		m_hiddenMaterials.erase(name);
	else
		m_hiddenMaterials.insert(name);
	rebuildMaterialObject();
	uploadMeshes({&m_materialObject});
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setInitialConditionVisible(const std::string & name, bool visible) {
	if (visible)
		m_hiddenInitialConditions.erase(name);
	else
		m_hiddenInitialConditions.insert(name);
	rebuildInitialConditionObject();
	uploadMeshes({&m_initialConditionObject});
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setFieldConditionVisible(const std::string & name, bool visible) {
	if (visible)
		m_hiddenFieldConditions.erase(name);
	else
		m_hiddenFieldConditions.insert(name);
	rebuildFieldConditionObject();
	uploadMeshes({&m_fieldConditionObject});
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setContactConditionVisible(const std::string & name, bool visible) {
	if (visible)
		m_hiddenContactConditions.erase(name);
	else
		m_hiddenContactConditions.insert(name);
	rebuildContactConditionObject();
	uploadMeshes({&m_contactConditionObject});
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setInterfaceVisible(const std::string & name, bool visible) {
	if (!name.empty()) {
		if (visible)
			m_hiddenInterfaces.erase(name);
		else
			m_hiddenInterfaces.insert(name);
	}
	// Rebuilds the whole mesh from the kept records even when the name was already in the
	// requested state.
	m_interfaceObject.setPlates(shownRecords(m_interfaceFaces, m_hiddenInterfaces));
	uploadMeshes({&m_interfaceObject});
	requestUpdateWhenExposed();
}

// Converts the preview records into the plain voxels and faces that the mesh builders take, then
// replaces all three preview meshes. The camera stays where it is, but a non-empty preview also
// fades materials and interfaces through the effective opacities.
void Hyr3DSceneView::setOutputPreview(const X3D_HygrionGeometrie::OutputPreview & preview) {
	std::vector<X3D_HygrionGeometrie::Voxel> elements;
	elements.reserve(preview.m_voxels.size());
	for (const auto & p : preview.m_voxels) {
		X3D_HygrionGeometrie::Voxel v;
		v.m_size = p.m_size;
		v.m_position = p.m_position;
		v.m_color = p.m_color;
		v.m_name = p.m_outputName;
		elements.push_back(v);
	}
	std::vector<X3D_HygrionGeometrie::Face> sides(preview.m_faces.begin(), preview.m_faces.end());
	std::vector<X3D_HygrionGeometrie::Voxel> markers;
	markers.reserve(preview.m_points.size());
	for (const auto & p : preview.m_points) {
		X3D_HygrionGeometrie::Voxel v;
		v.m_size = p.m_markerSize;
		// Voxels are placed by their lower corner, while a marker is centred on its point: point 5
		// with marker size 2 gives position 4, a box from 4 to 6.
		for (int i = 0; i < 3; ++i)
			v.m_position[std::size_t(i)] = p.m_point[std::size_t(i)] - p.m_markerSize[std::size_t(i)] / 2;
		v.m_color = p.m_color;
		v.m_name = p.m_outputName;
		markers.push_back(v);
	}
	m_outputElementObject.setBoxes(elements);
	m_outputSideObject.setRectangles(sides);
	m_outputCoordinateObject.setBoxes(markers);
	uploadMeshes({&m_outputElementObject, &m_outputSideObject, &m_outputCoordinateObject});
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::clearOutputPreview() {
	// Empty lists make hasOutputPreview false, which also ends the fading of materials and
	// interfaces.
	m_outputElementObject.setBoxes({});
	m_outputSideObject.setRectangles({});
	m_outputCoordinateObject.setBoxes({});
	uploadMeshes({&m_outputElementObject, &m_outputSideObject, &m_outputCoordinateObject});
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::rebuildMaterialObject() {
	m_materialObject.setBoxes(shownRecords(m_materialVoxels, m_hiddenMaterials));
}

void Hyr3DSceneView::rebuildInitialConditionObject() {
	m_initialConditionObject.setBoxes(shownRecords(m_initialConditionVoxels, m_hiddenInitialConditions));
}

void Hyr3DSceneView::rebuildFieldConditionObject() {
	m_fieldConditionObject.setBoxes(shownRecords(m_fieldConditionVoxels, m_hiddenFieldConditions));
}

void Hyr3DSceneView::rebuildContactConditionObject() {
	m_contactConditionObject.setPlates(shownRecords(m_contactConditionFaces, m_hiddenContactConditions));
}

void Hyr3DSceneView::uploadMeshes(std::initializer_list<Hyr3DMeshObject *> meshes) {
	if (context() == nullptr)
		return; // initializeGL uploads everything
	makeCurrent();
	// The lighting program is the one all these meshes are drawn with. Meshes whose list has not
	// changed since their last upload are skipped by updateBuffers.
	QOpenGLShaderProgram * program = m_shaderPrograms[1].m_program;
	for (Hyr3DMeshObject * mesh : meshes)
		mesh->updateBuffers(program);
	doneCurrent();
}

void Hyr3DSceneView::requestUpdateWhenExposed() {
	// A window that is not exposed needs no request, since it is painted when it becomes exposed.
	if (isExposed())
		requestUpdate();
}

// ---------------------------------------------------------------- opacities and options

void Hyr3DSceneView::setMaterialOpacity(float opacity) {
	m_materialOpacity = clampedOpacity(opacity);
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setInterfaceOpacity(float opacity) {
	m_interfaceOpacity = clampedOpacity(opacity);
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setInitialConditionOpacity(float opacity) {
	m_initialConditionOpacity = clampedOpacity(opacity);
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setContactConditionOpacity(float opacity) {
	m_contactConditionOpacity = clampedOpacity(opacity);
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setFieldConditionOpacity(float opacity) {
	m_fieldConditionOpacity = clampedOpacity(opacity);
	requestUpdateWhenExposed();
}

bool Hyr3DSceneView::hasOutputPreview() const {
	return !m_outputElementObject.isEmpty() || !m_outputSideObject.isEmpty() || !m_outputCoordinateObject.isEmpty();
}

// Lowers the chosen opacity where other content has to show through, without changing the stored
// value. A setting of 0.6 becomes 0.12 with a preview and 0.22 with visible conditions only; a
// setting of 0.08 stays 0.08. The automatic fade flag governs only the conditions, and hidden
// conditions do not count because their meshes are empty.
float Hyr3DSceneView::effectiveMaterialOpacity() const {
	float x = m_materialOpacity;
	if (hasOutputPreview())
		x = std::min(x, 0.12f);
	if (m_autoFadeMaterials && (!m_initialConditionObject.isEmpty() || !m_fieldConditionObject.isEmpty()))
		x = std::min(x, 0.22f);
	return x;
}

float Hyr3DSceneView::effectiveInterfaceOpacity() const {
	float x = m_interfaceOpacity;
	if (hasOutputPreview())
		x = std::min(x, 0.18f);
	return x;
}

void Hyr3DSceneView::setBackgroundColor(const QColor & color) {
	m_backgroundColor = color;
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setGridColor(const QColor & color) {
	m_gridColor = color;
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setAutoFadeMaterials(bool autoFade) {
	m_autoFadeMaterials = autoFade;
	requestUpdateWhenExposed();
}

void Hyr3DSceneView::setWheelZoomFactor(double factor) {
	// The factor stays below 1, so positive wheel steps bring the camera nearer and negative ones
	// move it away. At 0.99, ten steps scale the distance by about 0.904.
	m_wheelZoomFactor = std::clamp(factor, 0.99, 0.9999);
}

QImage Hyr3DSceneView::grabImage() {
	if (!isValid())
		return QImage();
	// the frame of the current state, read back before any buffer swap: after a swap the back
	// buffer's content is undefined on many drivers
	makeCurrent();
	// Called directly, so input still pending is applied to the camera and appears in the image.
	paintGL();
	const QImage image = grabFramebuffer();
	requestUpdateWhenExposed();
	return image;
}

// ---------------------------------------------------------------- input and camera

void Hyr3DSceneView::keyPressEvent(QKeyEvent * event) {
	m_keyboardMouseHandler.keyPressEvent(event);
	checkInput();
}

void Hyr3DSceneView::keyReleaseEvent(QKeyEvent * event) {
	m_keyboardMouseHandler.keyReleaseEvent(event);
	checkInput();
}

void Hyr3DSceneView::mousePressEvent(QMouseEvent * event) {
	m_keyboardMouseHandler.mousePressEvent(event);
	checkInput();
}

void Hyr3DSceneView::mouseReleaseEvent(QMouseEvent * event) {
	m_keyboardMouseHandler.mouseReleaseEvent(event);
	checkInput();
}

void Hyr3DSceneView::mouseMoveEvent(QMouseEvent *) {
	checkInput();
}

void Hyr3DSceneView::wheelEvent(QWheelEvent * event) {
	m_keyboardMouseHandler.wheelEvent(event);
	checkInput();
}

// Decides whether the current input calls for a new frame. Called after each event and again at
// the end of paintGL, it keeps frames coming while a movement key is held and lets them stop once
// nothing is pending.
void Hyr3DSceneView::checkInput() {
	bool pending = false;
	for (int key : MoveKeys)
		pending = pending || m_keyboardMouseHandler.isKeyDown(key);
	if (!pending && (m_keyboardMouseHandler.isMouseButtonDown(Qt::RightButton)
		|| m_keyboardMouseHandler.isMouseButtonDown(Qt::MiddleButton)))
	{
		// A held button alone requests nothing; the cursor must have left the position that
		// processInput last consumed.
		pending = QCursor::pos() != m_keyboardMouseHandler.mousePos();
	}
	pending = pending || m_keyboardMouseHandler.wheelSteps() != 0;
	if (pending) {
		m_inputEventReceived = true;
		requestUpdate();
	}
}

// Applies the input gathered since the last frame to the pan, distance, yaw and pitch, then
// rebuilds the matrices. Key movements are amounts per frame, not per second.
void Hyr3DSceneView::processInput() {
	m_inputEventReceived = false;
	Hyr3DKeyboardMouseHandler & input = m_keyboardMouseHandler;
	const QQuaternion & r = m_camera.rotation();
	// Camera axes in world space, taken before this frame's rotation, so that panning follows the
	// screen as last shown.
	const QVector3D right = r.rotatedVector(QVector3D(1, 0, 0));
	const QVector3D up = r.rotatedVector(QVector3D(0, 1, 0));
	const bool shift = input.isKeyDown(Qt::Key_Shift);

	QVector3D t;
	if (input.isKeyDown(Qt::Key_A))
		t -= right;
	if (input.isKeyDown(Qt::Key_D))
		t += right;
	if (input.isKeyDown(Qt::Key_Q))
		t -= up;
	if (input.isKeyDown(Qt::Key_E))
		t += up;
	if (!t.isNull()) {
		// The step grows with the distance so that panning looks equally fast at any zoom: at
		// distance 10 it is 0.15, or 0.0375 with shift. Below distance 1 it stays at 0.015.
		float speed = m_cameraDistance > 1 ? 0.015f * m_cameraDistance : 0.015f;
		if (shift)
			speed *= 0.25f;
		m_panOffset += speed * t;
	}

	const float c = shift ? 0.01f : 0.04f;
	if (input.isKeyDown(Qt::Key_W))
		m_cameraDistance *= 1 - c;
	if (input.isKeyDown(Qt::Key_S))
		m_cameraDistance *= 1 + c;

	if (input.isMouseButtonDown(Qt::RightButton)) {
		const QPoint d = input.takeMouseDelta(QCursor::pos());
		m_cameraYaw += -0.4f * float(d.x());
		// Stopping at 85 degrees keeps the camera from tipping over the poles.
		m_cameraPitch = std::clamp(m_cameraPitch - 0.4f * float(d.y()), -85.0f, 85.0f);
	}
	if (input.isMouseButtonDown(Qt::MiddleButton)) {
		// Taking the delta also consumes it. With both buttons down the right one has just taken
		// the movement, so here only what the cursor moved since then is left.
		const QPoint d = input.takeMouseDelta(QCursor::pos());
		const float s = m_cameraDistance > 1 ? 0.0025f * m_cameraDistance : 0.0025f;
		m_panOffset += right * (-float(d.x()) * s);
		// Screen y grows downwards and world up points the other way, hence the sign differs from
		// the x term.
		m_panOffset += up * (float(d.y()) * s);
	}

	const int n = input.takeWheelSteps();
	if (n != 0) {
		// Shift keeps a quarter of the zoom per step: a factor of 0.99 becomes 0.9975.
		const float f = shift ? float(1 - (1 - m_wheelZoomFactor) * 0.25) : float(m_wheelZoomFactor);
		m_cameraDistance = float(double(m_cameraDistance) * std::pow(double(f), n));
	}

	// Limits the zoom relative to the scene: with radius 3 the distance stays within 0.3..150.
	m_cameraDistance = std::max(std::min(m_cameraDistance, 50 * m_sceneRadius), 0.1f * m_sceneRadius);

	updateCamera();
	// Only after all queries above, so that this frame has seen the released states before they
	// turn into up.
	input.forgetReleasedStates();
	updateWorldToView();
}

// Places the camera on a sphere around the world origin, pitch applied before yaw, looking back at
// the origin. Panning shifts the scene instead of the camera. At yaw -35 and pitch -22 the camera
// sits at about (-0.53, 0.37, 0.76) times the distance, so it looks down from above.
void Hyr3DSceneView::updateCamera() {
	const QQuaternion q = QQuaternion::fromAxisAndAngle(QVector3D(0, 1, 0), m_cameraYaw)
		* QQuaternion::fromAxisAndAngle(QVector3D(1, 0, 0), m_cameraPitch);
	m_transform.setPosition(m_panOffset - m_sceneCenter);
	m_camera = Hyr3DTransform3D();
	m_camera.setRotation(q);
	m_camera.setPosition(q.rotatedVector(QVector3D(0, 0, m_cameraDistance)));
}

void Hyr3DSceneView::updateWorldToView() {
	const QMatrix4x4 & world = m_transform.worldMatrix();
	if (m_camera.m_dirty) {
		// the inverse of the camera's placement, cached in the camera's matrix
		QMatrix4x4 view;
		// The camera is placed by rotating and then translating, so its inverse undoes the
		// translation first: the matrix is the conjugated rotation times the negated translation.
		// For a unit quaternion the conjugate is the inverse.
		view.rotate(m_camera.rotation().conjugated());
		view.translate(-m_camera.position());
		m_camera.m_worldMatrix = view;
		m_camera.m_dirty = false;
	}
	// Read from right to left: scene to world, world to camera, camera to clip space. It must be
	// recomputed whenever one of the three changes.
	m_worldToView = m_projection * m_camera.m_worldMatrix * world;
}

void Hyr3DSceneView::resetCamera() {
	bool haveBox = false;
	QVector3D lower(-1, -1, -1);
	QVector3D upper(1, 1, 1);
	for (const Hyr3DMeshObject * mesh : {&m_materialObject, &m_interfaceObject, &m_initialConditionObject,
		&m_contactConditionObject, &m_fieldConditionObject, &m_outputElementObject, &m_outputSideObject,
		&m_outputCoordinateObject})
	{
		if (mesh->isEmpty())
			continue;
		if (!haveBox) {
			lower = mesh->boundingBoxMin();
			upper = mesh->boundingBoxMax();
			haveBox = true;
			continue;
		}
		for (int i = 0; i < 3; ++i) {
			lower[i] = std::min(lower[i], mesh->boundingBoxMin()[i]);
			upper[i] = std::max(upper[i], mesh->boundingBoxMax()[i]);
		}
	}
	m_sceneCenter = (lower + upper) * 0.5f;
	// an empty scene is fitted like a unit scene (the half diagonal of an empty mesh is 1), not
	// by the diagonal of its stand-in box (sqrt(3))
	const float r = haveBox ? 0.5f * (upper - lower).length() : 1.0f;
	// A box from (0, 0, 0) to (4, 4, 2) has diagonal 6, so the radius is 3 and the distance 9.3. A
	// sphere of radius r fits the 45 degree vertical view angle from about 2.61 r, so 3.1 r leaves
	// a margin. Smaller scenes are treated as radius 1.
	if (r > 1) {
		m_sceneRadius = r;
		m_cameraDistance = 3.1f * r;
	}
	else {
		m_sceneRadius = 1;
		m_cameraDistance = 3.1f;
	}
	m_panOffset = QVector3D(0, 0, 0);
	m_cameraYaw = -35;
	m_cameraPitch = -22;
	m_transform.setPosition(-m_sceneCenter);
	m_transform.setRotation(QQuaternion());
	m_transform.setScale(QVector3D(1, 1, 1));
	updateCamera();
	updateWorldToView();
	requestUpdateWhenExposed();
}

// ---------------------------------------------------------------- rendering

void Hyr3DSceneView::initializeGL() {
	// Programs come first, since creating the meshes sets up their vertex attributes through a
	// program.
	for (Hyr3DShaderProgram & p : m_shaderPrograms)
		p.compileAndLink();
	QOpenGLFunctions * f = context()->functions();
	f->glEnable(GL_CULL_FACE);
	f->glEnable(GL_DEPTH_TEST);
	f->glEnable(GL_BLEND);
	f->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

	m_gridObject.create(m_shaderPrograms[0].m_program);
	QOpenGLShaderProgram * lighting = m_shaderPrograms[1].m_program;
	Hyr3DMeshObject * meshes[] = {&m_materialObject, &m_interfaceObject, &m_initialConditionObject,
		&m_contactConditionObject, &m_fieldConditionObject, &m_outputElementObject, &m_outputSideObject,
		&m_outputCoordinateObject};
	for (Hyr3DMeshObject * mesh : meshes)
		mesh->create(lighting);
	for (Hyr3DMeshObject * mesh : meshes)
		mesh->updateBuffers(lighting);

	const QSurfaceFormat format = context()->format();
	// Versions compare as pairs, major number first: 3.2 fails and 4.0 passes. Without these
	// functions renderOverlay omits its outlines.
	const bool atLeast33 = format.version() >= qMakePair(3, 3);
	m_gl = atLeast33 ? QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context()) : nullptr;
	// a driver may link a program whose vertex shader failed to compile: both stages must be there
	auto complete = [](const Hyr3DShaderProgram & p) {
		return p.m_program->isLinked() && p.m_program->shaders().size() == 2;
	};
	m_renderingAvailable = m_gl != nullptr && complete(m_shaderPrograms[0]) && complete(m_shaderPrograms[1]);
}

void Hyr3DSceneView::resizeGL(int w, int h) {
	m_projection.setToIdentity();
	// The vertical angle is fixed at 45 degrees, so a wider window shows more at the sides. Depths
	// from 0.1 to 1000 are kept.
	m_projection.perspective(45.0f, float(w) / float(h), 0.1f, 1000.0f);
	updateWorldToView();
}

// Draws meshes on top of everything painted so far, first filled with the given opacity and then
// as opaque outlines. The caller must have bound the lighting program and set its other uniforms;
// the opacity uniform is left changed.
void Hyr3DSceneView::renderOverlay(std::initializer_list<Hyr3DMeshObject *> meshes, float fillOpacity) {
	QOpenGLFunctions * f = context()->functions();
	Hyr3DShaderProgram & lighting = m_shaderPrograms[1];
	// Without culling and depth test, both sides of each box show, even when it lies inside a
	// material.
	f->glDisable(GL_CULL_FACE);
	f->glDisable(GL_DEPTH_TEST);
	f->glDepthMask(GL_FALSE);
	lighting.m_program->setUniformValue(lighting.m_uniformLocations[LightOpacity], fillOpacity);
	for (Hyr3DMeshObject * mesh : meshes)
		mesh->render();
	if (m_gl != nullptr) {
		m_gl->glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
		m_gl->glLineWidth(2);
		lighting.m_program->setUniformValue(lighting.m_uniformLocations[LightOpacity], 1.0f);
		for (Hyr3DMeshObject * mesh : meshes)
			mesh->render();
		m_gl->glLineWidth(1);
		m_gl->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
	}
	// The depth mask has to be restored because glClear obeys it: left off, the next frame could
	// not clear its depth buffer.
	f->glDepthMask(GL_TRUE);
	f->glEnable(GL_DEPTH_TEST);
	f->glEnable(GL_CULL_FACE);
}

void Hyr3DSceneView::paintGL() {
	// Camera input comes first so that the matrix and view position used below belong to this
	// frame.
	if (m_inputEventReceived)
		processInput();
	QOpenGLFunctions * f = context()->functions();
	const qreal ratio = devicePixelRatio();
	// The viewport is in device pixels: a window of 800 by 600 at ratio 1.5 needs 1200 by 900.
	f->glViewport(0, 0, int(geometry().width() * ratio), int(geometry().height() * ratio));
	f->glEnable(GL_CULL_FACE);
	f->glDisable(GL_DEPTH_TEST);
	f->glClearColor(float(m_backgroundColor.redF()), float(m_backgroundColor.greenF()),
		float(m_backgroundColor.blueF()), 1.0f);
	f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

	// the grid neither tests nor writes depth: it lies behind everything drawn later
	Hyr3DShaderProgram & grid = m_shaderPrograms[0];
	grid.m_program->bind();
	grid.m_program->setUniformValue(grid.m_uniformLocations[GridWorldToView], m_worldToView);
	grid.m_program->setUniformValue(grid.m_uniformLocations[GridLineColor], rgbOf(m_gridColor));
	grid.m_program->setUniformValue(grid.m_uniformLocations[GridBackColor], rgbOf(m_backgroundColor));
	m_gridObject.render();
	grid.m_program->release();

	f->glEnable(GL_DEPTH_TEST);
	Hyr3DShaderProgram & lighting = m_shaderPrograms[1];
	QOpenGLShaderProgram * program = lighting.m_program;
	const QList<int> & loc = lighting.m_uniformLocations;
	program->bind();
	program->setUniformValue(loc[LightWorldToView], m_worldToView);
	program->setUniformValue(loc[LightLightPos], QVector3D(200, 250, 150));
	program->setUniformValue(loc[LightViewPos], m_camera.position());
	program->setUniformValue(loc[LightOpacity], effectiveMaterialOpacity());
	m_materialObject.render();
	program->setUniformValue(loc[LightOpacity], effectiveInterfaceOpacity());
	m_interfaceObject.render();
	program->setUniformValue(loc[LightOpacity], m_contactConditionOpacity);
	m_contactConditionObject.render();

	// Overlays come last since they ignore depth; among them, later ones cover earlier ones, so
	// the output preview ends on top.
	if (!m_initialConditionObject.isEmpty())
		renderOverlay({&m_initialConditionObject}, initialConditionOverlayOpacity());
	if (!m_fieldConditionObject.isEmpty())
		renderOverlay({&m_fieldConditionObject}, fieldConditionOverlayOpacity());
	if (hasOutputPreview())
		renderOverlay({&m_outputElementObject, &m_outputSideObject, &m_outputCoordinateObject}, 0.8f);

	program->release();
	// Keeps the movement going: a key still held requests the next frame here, without waiting for
	// another event.
	checkInput();
}
