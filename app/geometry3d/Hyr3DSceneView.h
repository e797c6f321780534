#ifndef Hyr3DSceneViewH
#define Hyr3DSceneViewH

#include "Hyr3DGridObject.h"
#include "Hyr3DKeyboardMouseHandler.h"
#include "Hyr3DMeshObject.h"
#include "Hyr3DShaderProgram.h"
#include "Hyr3DTransform3D.h"
#include "X3D_HygrionGeometrie.h"

#include <QColor>
#include <QList>
#include <QMatrix4x4>
#include <QOpenGLWindow>

#include <set>
#include <string>
#include <vector>

class QOpenGLFunctions_3_3_Core;

/*! The OpenGL window of the 3D preview. Draws a ground grid fading into the background and eight
	layers: material boxes, interface plates and contact condition plates (lit, translucent, with
	depth test), then the initial condition, field condition and output layers as overlays that
	neither test nor write depth, filled translucently and outlined opaquely.

	Navigation: right button + mouse rotates, middle button + mouse pans, W/S zoom, A/D/Q/E move,
	Shift slows every movement, the wheel zooms. Frames are rendered only on request: by changes
	and while input is pending; there is no timer.

	Scene data may be given before the window has a context: they stay on the CPU side and are
	uploaded by initializeGL.
*/
class Hyr3DSceneView : public QOpenGLWindow {
public:
	Hyr3DSceneView();
	~Hyr3DSceneView() override;

	// ---- scene content and visibility

	/*! Replaces the scene. Materials and interfaces start shown, conditions hidden; the output
		preview is kept; the camera is fitted to the new scene.
	*/
	void setSceneData(const std::vector<X3D_HygrionGeometrie::Voxel> & materialVoxels,
		const std::vector<X3D_HygrionGeometrie::Face> & interfaceFaces,
		const std::vector<X3D_HygrionGeometrie::Voxel> & initialConditionVoxels,
		const std::vector<X3D_HygrionGeometrie::Voxel> & fieldConditionVoxels,
		const std::vector<X3D_HygrionGeometrie::Face> & contactConditionFaces);
	/*! Shows or hides every record of the layer carrying the name (UTF-8). */
	void setMaterialVisible(const std::string & name, bool visible);
	void setInitialConditionVisible(const std::string & name, bool visible);
	void setFieldConditionVisible(const std::string & name, bool visible);
	void setContactConditionVisible(const std::string & name, bool visible);
	/*! As the others; an empty name leaves the hidden names alone and only rebuilds the layer. */
	void setInterfaceVisible(const std::string & name, bool visible);
	/*! Shows one output: element boxes, two-sided side rectangles and marker cubes centred on
		the coordinate points.
	*/
	void setOutputPreview(const X3D_HygrionGeometrie::OutputPreview & preview);
	void clearOutputPreview();

	// ---- opacities and display options

	/*! Opacities are clamped to [0.05, 1]; NaN becomes 1. */
	void setMaterialOpacity(float opacity);
	void setInterfaceOpacity(float opacity);
	void setInitialConditionOpacity(float opacity);
	void setContactConditionOpacity(float opacity);
	void setFieldConditionOpacity(float opacity);
	float materialOpacity() const { return m_materialOpacity; }
	float interfaceOpacity() const { return m_interfaceOpacity; }
	float initialConditionOpacity() const { return m_initialConditionOpacity; }
	float contactConditionOpacity() const { return m_contactConditionOpacity; }
	float fieldConditionOpacity() const { return m_fieldConditionOpacity; }
	/*! The material opacity drawn: at most 0.12 while an output is previewed, at most 0.22 while
		auto-fade is on and an initial or field condition is shown.
	*/
	float effectiveMaterialOpacity() const;
	/*! The interface opacity drawn: at most 0.18 while an output is previewed. */
	float effectiveInterfaceOpacity() const;
	/*! Fill opacity of the initial and field condition overlays: at least 0.15. */
	float initialConditionOverlayOpacity() const { return std::max(m_initialConditionOpacity, 0.15f); }
	float fieldConditionOverlayOpacity() const { return std::max(m_fieldConditionOpacity, 0.15f); }

	void setBackgroundColor(const QColor & color);
	void setGridColor(const QColor & color);
	void setAutoFadeMaterials(bool autoFade);
	const QColor & backgroundColor() const { return m_backgroundColor; }
	const QColor & gridColor() const { return m_gridColor; }
	bool autoFadeMaterials() const { return m_autoFadeMaterials; }

	/*! Distance factor per wheel step, clamped to [0.99, 0.9999]. */
	void setWheelZoomFactor(double factor);
	double wheelZoomFactor() const { return m_wheelZoomFactor; }

	/*! Renders a frame and reads it back; a null image when no frame can be rendered. */
	QImage grabImage();
	/*! True once initializeGL ran with a context of at least OpenGL 3.3 and both programs linked. */
	bool renderingAvailable() const { return m_renderingAvailable; }

	// ---- navigation

	/*! Fits the camera to the bounding box of all non-empty layers. */
	void resetCamera();
	/*! Turns the recorded input into camera changes; called by paintGL when input is pending. */
	void processInput();
	/*! Marks input as pending and requests a frame when a move key is down, a rotate or pan
		button is down and the cursor moved, or wheel steps are waiting.
	*/
	void checkInput();
	bool inputEventReceived() const { return m_inputEventReceived; }

	const QVector3D & sceneCenter() const { return m_sceneCenter; }
	const QVector3D & panOffset() const { return m_panOffset; }
	float sceneRadius() const { return m_sceneRadius; }
	float cameraDistance() const { return m_cameraDistance; }
	float cameraYaw() const { return m_cameraYaw; }
	float cameraPitch() const { return m_cameraPitch; }
	const QVector3D & cameraPosition() const { return m_camera.position(); }
	const QQuaternion & cameraRotation() const { return m_camera.rotation(); }
	const QMatrix4x4 & worldToView() const { return m_worldToView; }

	// ---- layers, read-only
	const Hyr3DMeshObject & materialObject() const { return m_materialObject; }
	const Hyr3DMeshObject & interfaceObject() const { return m_interfaceObject; }
	const Hyr3DMeshObject & initialConditionObject() const { return m_initialConditionObject; }
	const Hyr3DMeshObject & contactConditionObject() const { return m_contactConditionObject; }
	const Hyr3DMeshObject & fieldConditionObject() const { return m_fieldConditionObject; }
	const Hyr3DMeshObject & outputElementObject() const { return m_outputElementObject; }
	const Hyr3DMeshObject & outputSideObject() const { return m_outputSideObject; }
	const Hyr3DMeshObject & outputCoordinateObject() const { return m_outputCoordinateObject; }

protected:
	void keyPressEvent(QKeyEvent * event) override;
	void keyReleaseEvent(QKeyEvent * event) override;
	void mousePressEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void wheelEvent(QWheelEvent * event) override;
	void initializeGL() override;
	void resizeGL(int w, int h) override;
	void paintGL() override;

	/*! Grid program (index 0) and lighting program (index 1), addressed by these indices. */
	QList<Hyr3DShaderProgram>	m_shaderPrograms;

private:
	enum GridUniform { GridWorldToView, GridLineColor, GridBackColor };
	enum LightingUniform { LightWorldToView, LightLightPos, LightViewPos, LightOpacity };

	void updateCamera();
	void updateWorldToView();
	void requestUpdateWhenExposed();
	/*! updateBuffers of the given meshes with the context current; nothing without a context. */
	void uploadMeshes(std::initializer_list<Hyr3DMeshObject *> meshes);
	bool hasOutputPreview() const;
	/*! Draws the meshes filled with the opacity, then their triangle edges opaque, without depth
		test, depth writes or culling; restores the state afterwards.
	*/
	void renderOverlay(std::initializer_list<Hyr3DMeshObject *> meshes, float fillOpacity);

	void rebuildMaterialObject();
	void rebuildInitialConditionObject();
	void rebuildFieldConditionObject();
	void rebuildContactConditionObject();

	Hyr3DGridObject				m_gridObject;
	Hyr3DMeshObject				m_materialObject;
	Hyr3DMeshObject				m_interfaceObject;
	Hyr3DMeshObject				m_initialConditionObject;
	Hyr3DMeshObject				m_contactConditionObject;
	Hyr3DMeshObject				m_fieldConditionObject;
	Hyr3DMeshObject				m_outputElementObject;
	Hyr3DMeshObject				m_outputSideObject;
	Hyr3DMeshObject				m_outputCoordinateObject;

	float						m_materialOpacity = 0.45f;
	float						m_interfaceOpacity = 0.8f;
	float						m_initialConditionOpacity = 0.55f;
	float						m_contactConditionOpacity = 0.8f;
	float						m_fieldConditionOpacity = 0.55f;
	QColor						m_backgroundColor = QColor(26, 38, 77);
	QColor						m_gridColor = QColor(128, 128, 179);
	bool						m_autoFadeMaterials = true;

	bool						m_inputEventReceived = false;
	Hyr3DKeyboardMouseHandler	m_keyboardMouseHandler;
	QMatrix4x4					m_projection;
	Hyr3DTransform3D			m_transform;
	Hyr3DTransform3D			m_camera;
	QMatrix4x4					m_worldToView;
	QVector3D					m_sceneCenter;
	QVector3D					m_panOffset;
	float						m_sceneRadius = 1.0f;
	float						m_cameraDistance = 3.0f;
	float						m_cameraYaw = -35.0f;
	float						m_cameraPitch = -22.0f;
	double						m_wheelZoomFactor = 0.996;

	std::vector<X3D_HygrionGeometrie::Voxel>	m_materialVoxels;
	std::vector<X3D_HygrionGeometrie::Face>		m_interfaceFaces;
	std::vector<X3D_HygrionGeometrie::Voxel>	m_initialConditionVoxels;
	std::vector<X3D_HygrionGeometrie::Voxel>	m_fieldConditionVoxels;
	std::vector<X3D_HygrionGeometrie::Face>		m_contactConditionFaces;
	std::set<std::string>						m_hiddenMaterials;
	std::set<std::string>						m_hiddenInitialConditions;
	std::set<std::string>						m_hiddenInterfaces;
	std::set<std::string>						m_hiddenContactConditions;
	std::set<std::string>						m_hiddenFieldConditions;

	/*! Functions of the 3.3 core context (polygon mode, line width); null before initializeGL or
		with an older context.
	*/
	QOpenGLFunctions_3_3_Core *	m_gl = nullptr;
	bool						m_renderingAvailable = false;
};

#endif // Hyr3DSceneViewH
