// Shader programs, GPU buffers and frames of the 3D view. Needs an OpenGL 3.3 context: run on an
// X server (QT_QPA_PLATFORM=xcb under xvfb-run with Mesa llvmpipe).
#include "Hyr3DGridObject.h"
#include "Hyr3DMeshObject.h"
#include "Hyr3DSceneView.h"
#include "Hyr3DShaderProgram.h"
#include "SceneView3DFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLFramebufferObject>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QTemporaryDir>
#include <QVector2D>

#include <gtest/gtest.h>

#include <mutex>

using namespace scene3d;

namespace {

QSurfaceFormat viewFormat() {
	QSurfaceFormat format;
	format.setVersion(3, 3);
	format.setProfile(QSurfaceFormat::CoreProfile);
	format.setOption(QSurfaceFormat::DeprecatedFunctions);
	format.setDepthBufferSize(24);
	return format;
}

// a current 3.3 context on an offscreen surface, for the classes that need one without a window
class CurrentContext {
public:
	CurrentContext() {
		m_surface.setFormat(viewFormat());
		m_surface.create();
		m_context.setFormat(viewFormat());
		m_ok = m_context.create() && m_context.makeCurrent(&m_surface);
	}
	~CurrentContext() { m_context.doneCurrent(); }
	bool ok() const { return m_ok; }
private:
	QOffscreenSurface	m_surface;
	QOpenGLContext		m_context;
	bool				m_ok = false;
};

// collects the Qt messages while it lives
class MessageCapture {
public:
	MessageCapture() { s_messages.clear(); m_previous = qInstallMessageHandler(&MessageCapture::handler); }
	~MessageCapture() { qInstallMessageHandler(m_previous); }
	const QStringList & messages() const { return s_messages; }
	int countStartingWith(const QString & head) const {
		int n = 0;
		for (const QString & m : s_messages)
			n += m.startsWith(head) ? 1 : 0;
		return n;
	}
private:
	static void handler(QtMsgType, const QMessageLogContext &, const QString & text) { s_messages.append(text); }
	static QStringList	s_messages;
	QtMessageHandler	m_previous = nullptr;
};
QStringList MessageCapture::s_messages;

bool waitForExposed(QWindow & window) {
	QElapsedTimer timer;
	timer.start();
	while (!window.isExposed() && timer.elapsed() < 10000)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
	return window.isExposed();
}

// a view whose grid program reads its vertex shader from a file
class ViewWithVertexShader : public Hyr3DSceneView {
public:
	explicit ViewWithVertexShader(const QString & path) { m_shaderPrograms[0].m_vertexShaderPath = path; }
};

const char * const brokenVertexShader = "#version 330\nlayout(location = 0) in vec3 position;\n"
	"void main() { gl_Position = vec4(position, 1.0) }\n"; // missing semicolon

QString writeFile(const QTemporaryDir & dir, const QString & name, const char * text) {
	const QString path = dir.filePath(name);
	QFile f(path);
	if (!f.open(QIODevice::WriteOnly))
		return QString();
	f.write(text);
	return path;
}

bool isBackground(QRgb p) {
	return std::abs(qRed(p) - 26) <= 2 && std::abs(qGreen(p) - 38) <= 2 && std::abs(qBlue(p) - 77) <= 2;
}

// Draws one triangle covering the whole 16 x 16 target with the program and the interleaved vertex
// data (attribute i has components[i] floats) and returns the colour of the centre pixel.
// The uniform values are set by the caller with the program bound.
template <typename SetUniforms>
QRgb centrePixel(Hyr3DShaderProgram & program, const std::vector<float> & vertices, const std::vector<int> & components,
	SetUniforms setUniforms)
{
	QOpenGLFramebufferObject fbo(16, 16);
	fbo.bind();
	QOpenGLFunctions * f = QOpenGLContext::currentContext()->functions();
	f->glViewport(0, 0, 16, 16);
	f->glClearColor(0, 0, 0, 1);
	f->glClear(GL_COLOR_BUFFER_BIT);
	QOpenGLVertexArrayObject vao;
	vao.create();
	vao.bind();
	QOpenGLBuffer vbo(QOpenGLBuffer::VertexBuffer);
	vbo.create();
	vbo.bind();
	vbo.allocate(vertices.data(), int(vertices.size() * sizeof(float)));
	int stride = 0;
	for (int c : components)
		stride += c;
	int offset = 0;
	program.m_program->bind();
	for (std::size_t i = 0; i < components.size(); ++i) {
		program.m_program->enableAttributeArray(int(i));
		program.m_program->setAttributeBuffer(int(i), GL_FLOAT, int(offset * sizeof(float)), components[i],
			int(stride * sizeof(float)));
		offset += components[i];
	}
	setUniforms();
	f->glDrawArrays(GL_TRIANGLES, 0, 3);
	program.m_program->release();
	vao.release();
	vbo.release();
	const QImage image = fbo.toImage(false);
	fbo.release();
	return image.pixel(8, 8);
}

void expectRgb(QRgb p, double r, double g, double b) {
	// expected values in 0..1; one step of 8-bit rounding allowed
	EXPECT_NEAR(qRed(p), r * 255, 1.5);
	EXPECT_NEAR(qGreen(p), g * 255, 1.5);
	EXPECT_NEAR(qBlue(p), b * 255, 1.5);
}

} // namespace

// The lighting shaders against Blinn-Phong worked out by hand: a full-screen triangle in z = 0,
// normal +z, clip coordinates = world coordinates, sampled near the origin.
TEST(Hyr3DShaders, LightingByHand) {
	CurrentContext context;
	ASSERT_TRUE(context.ok());
	Hyr3DShaderProgram program(":/shaders/phongShading.vert", ":/shaders/phongShading.frag");
	program.m_uniformNames << "worldToView" << "lightPos" << "viewPos" << "opacity";
	program.compileAndLink();
	ASSERT_TRUE(program.m_program->isLinked());
	struct Case {
		const char *	name;
		QVector3D		color;
		QVector3D		normal;
		QVector3D		light;
		QVector3D		view;
		QVector3D		expected;
	};
	const Case cases[] = {
		// light and viewer behind the surface: no diffuse, n.H = -1, only the ambient 0.15 c^2
		{"facing away", {1, 0.6f, 0.2f}, {0, 0, 1}, {0, 0, -100}, {0, 0, -100}, {0.15f, 0.054f, 0.006f}},
		// light straight above: diffuse 1; viewer to the side: n.H = cos 45, (0.7071)^64 = 2e-10
		{"diffuse only", {0.2f, 0.4f, 0.8f}, {0, 0, 1}, {0, 0, 100}, {100, 0, 0},
			{(0.03f + 1) * 0.2f, (0.06f + 1) * 0.4f, (0.12f + 1) * 0.8f}},
		// light and viewer above, normal not normalised on input: diffuse 1 + specular 1
		{"diffuse and specular", {0.2f, 0.3f, 0.4f}, {0, 0, 5}, {0, 0, 100}, {0, 0, 100},
			{(0.03f + 2) * 0.2f, (0.045f + 2) * 0.3f, (0.06f + 2) * 0.4f}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<float> v;
		for (QVector2D corner : {QVector2D(-1, -1), QVector2D(3, -1), QVector2D(-1, 3)}) {
			for (float x : {corner.x(), corner.y(), 0.0f, c.color.x(), c.color.y(), c.color.z(),
				c.normal.x(), c.normal.y(), c.normal.z()})
			{
				v.push_back(x);
			}
		}
		const QRgb p = centrePixel(program, v, {3, 3, 3}, [&] {
			program.m_program->setUniformValue(program.m_uniformLocations[0], QMatrix4x4());
			program.m_program->setUniformValue(program.m_uniformLocations[1], c.light);
			program.m_program->setUniformValue(program.m_uniformLocations[2], c.view);
			program.m_program->setUniformValue(program.m_uniformLocations[3], 1.0f);
		});
		expectRgb(p, c.expected.x(), c.expected.y(), c.expected.z());
	}
	program.releaseProgram();
}

// The grid fades linearly from the line colour to the background: distance = z_window * w_clip / 500.
// With z_clip = 0 the window depth is 0.5, so w_clip = 500 gives the halfway colour.
TEST(Hyr3DShaders, GridFadeByHand) {
	CurrentContext context;
	ASSERT_TRUE(context.ok());
	Hyr3DShaderProgram program(":/shaders/lines.vert", ":/shaders/grid.frag");
	program.m_uniformNames << "worldToView" << "lineColor" << "backColor";
	program.compileAndLink();
	ASSERT_TRUE(program.m_program->isLinked());
	struct Case { float w; QVector3D expected; };
	const Case cases[] = {
		{500, {0.5f, 0, 0.5f}},      // distance 0.5: halfway
		{1000, {0, 0, 1}},           // distance 1: background
		{4000, {0, 0, 1}},           // beyond: still background
		{2, {0.998f, 0, 0.002f}},    // distance 0.002: nearly the line colour
	};
	const std::vector<float> v = {-1, -1, 3, -1, -1, 3}; // x and y only: z defaults to 0
	for (const Case & c : cases) {
		SCOPED_TRACE(c.w);
		const QMatrix4x4 m(c.w, 0, 0, 0, 0, c.w, 0, 0, 0, 0, 0, 0, 0, 0, 0, c.w);
		const QRgb p = centrePixel(program, v, {2}, [&] {
			program.m_program->setUniformValue(program.m_uniformLocations[0], m);
			program.m_program->setUniformValue(program.m_uniformLocations[1], QVector3D(1, 0, 0));
			program.m_program->setUniformValue(program.m_uniformLocations[2], QVector3D(0, 0, 1));
		});
		expectRgb(p, c.expected.x(), c.expected.y(), c.expected.z());
		EXPECT_EQ(qAlpha(p), 255);
	}
	program.releaseProgram();
}

TEST(Hyr3DShaderProgram, CopiesShareTheProgramObject) {
	CurrentContext context;
	ASSERT_TRUE(context.ok());
	Hyr3DShaderProgram program(":/shaders/phongShading.vert", ":/shaders/phongShading.frag");
	program.m_uniformNames << "worldToView" << "lightPos" << "viewPos" << "opacity";
	const Hyr3DShaderProgram before = program;
	// releasing a described program does nothing and leaves it ready to build
	program.releaseProgram();
	EXPECT_EQ(program.m_program, nullptr);
	MessageCapture capture;
	program.compileAndLink();
	ASSERT_NE(program.m_program, nullptr);
	EXPECT_TRUE(program.m_program->isLinked());
	EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join("\n").toStdString();
	const Hyr3DShaderProgram after = program;
	EXPECT_EQ(before.m_program, nullptr);
	EXPECT_EQ(after.m_program, program.m_program);
	ASSERT_EQ(program.m_uniformLocations.size(), 4);
	for (int location : program.m_uniformLocations)
		EXPECT_GE(location, 0);
	program.releaseProgram();
	EXPECT_EQ(program.m_program, nullptr);
	// both grid shaders compile and link as well
	Hyr3DShaderProgram grid(":/shaders/lines.vert", ":/shaders/grid.frag");
	grid.m_uniformNames << "worldToView" << "lineColor" << "backColor";
	grid.compileAndLink();
	EXPECT_TRUE(grid.m_program->isLinked());
	EXPECT_EQ(grid.m_uniformLocations.size(), 3);
	EXPECT_EQ(grid.m_uniformLocations.count(-1), 0);
	grid.releaseProgram();
	EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join("\n").toStdString();
}

TEST(Hyr3DShaderProgram, BrokenVertexShader) {
	CurrentContext context;
	ASSERT_TRUE(context.ok());
	QTemporaryDir dir;
	const QString path = writeFile(dir, "broken.vert", brokenVertexShader);
	Hyr3DShaderProgram program(path, ":/shaders/grid.frag");
	program.m_uniformNames << "worldToView" << "lineColor" << "backColor" << "notDeclared";
	MessageCapture capture;
	program.compileAndLink();
	ASSERT_NE(program.m_program, nullptr);
	EXPECT_EQ(capture.countStartingWith("Vertex shader errors:\n"), 1) << capture.messages().join("\n").toStdString();
	EXPECT_EQ(capture.countStartingWith("Fragment shader errors:\n"), 0);
	// the fragment shader was still added, and the link still attempted: it either failed with
	// its message or (Mesa) linked a program without vertex stage
	EXPECT_EQ(program.m_program->shaders().size(), 1);
	EXPECT_TRUE(program.m_program->isLinked() || capture.countStartingWith("Shader linker errors:\n") == 1);
	// one location per name, whatever failed; names the remaining stage does not use get -1
	ASSERT_EQ(program.m_uniformLocations.size(), 4);
	EXPECT_EQ(program.m_uniformLocations[0], -1);
	EXPECT_EQ(program.m_uniformLocations[3], -1);
	program.releaseProgram();

	// a missing resource is reported the same way and nothing else breaks
	MessageCapture missing;
	Hyr3DShaderProgram none(":/shaders/none.vert", ":/shaders/none.frag");
	none.compileAndLink();
	EXPECT_EQ(missing.countStartingWith("Vertex shader errors:\n"), 1);
	EXPECT_EQ(missing.countStartingWith("Fragment shader errors:\n"), 1);
	EXPECT_TRUE(none.m_uniformLocations.isEmpty());
	none.releaseProgram();
}

TEST(Hyr3DMeshObjectGL, UploadsAfterCreate) {
	CurrentContext context;
	ASSERT_TRUE(context.ok());
	Hyr3DShaderProgram program(":/shaders/phongShading.vert", ":/shaders/phongShading.frag");
	program.compileAndLink();
	Hyr3DMeshObject mesh;
	mesh.setBoxes({voxel({0, 0, 0}, {1, 1, 1}, "a"), voxel({1, 0, 0}, {1, 1, 1}, "b")});
	mesh.updateBuffers(program.m_program); // not created: nothing happens
	EXPECT_FALSE(mesh.isCreated());
	EXPECT_TRUE(mesh.needsUpload());
	EXPECT_EQ(mesh.bufferSize(), -1);
	mesh.create(program.m_program);
	EXPECT_TRUE(mesh.isCreated());
	EXPECT_FALSE(mesh.needsUpload());
	EXPECT_EQ(mesh.bufferSize(), 72 * 36);
	mesh.setBoxes({});
	EXPECT_TRUE(mesh.needsUpload());
	mesh.updateBuffers(program.m_program);
	EXPECT_EQ(mesh.bufferSize(), 0);
	EXPECT_EQ(mesh.vertexCount(), 0);
	mesh.destroy();
	EXPECT_FALSE(mesh.isCreated());
	EXPECT_TRUE(mesh.needsUpload());
	EXPECT_TRUE(mesh.isEmpty());

	Hyr3DShaderProgram gridProgram(":/shaders/lines.vert", ":/shaders/grid.frag");
	gridProgram.compileAndLink();
	Hyr3DGridObject grid;
	grid.create(gridProgram.m_program);
	EXPECT_EQ(grid.vertexCount(), 4000);
	grid.destroy();
	program.releaseProgram();
	gridProgram.releaseProgram();
	EXPECT_EQ(QOpenGLContext::currentContext()->functions()->glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Hyr3DSceneViewGL, EmptySceneShowsTheBackground) {
	Hyr3DSceneView view;
	view.resize(320, 240);
	view.show();
	ASSERT_TRUE(waitForExposed(view));
	const QImage image = view.grabImage();
	ASSERT_FALSE(image.isNull());
	EXPECT_TRUE(view.renderingAvailable());
	int background = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			background += isBackground(image.pixel(x, y)) ? 1 : 0;
	EXPECT_GE(background, 0.95 * image.width() * image.height());
	// the grid is drawn: not every pixel is background
	EXPECT_LT(background, image.width() * image.height());
}

TEST(Hyr3DSceneViewGL, SceneGivenBeforeShowIsInTheFirstFrame) {
	Hyr3DSceneView view;
	view.setSceneData({voxel({0, 0, 0}, {1, 1, 1}, "brick", KOR::Color(255, 0, 0))}, {}, {}, {}, {});
	view.resize(320, 240);
	view.show();
	ASSERT_TRUE(waitForExposed(view));
	const QImage image = view.grabImage();
	ASSERT_FALSE(image.isNull());
	const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
	EXPECT_GT(qRed(centre), qGreen(centre) + 40) << qPrintable(QColor(centre).name());
	EXPECT_GT(qRed(centre), qBlue(centre) + 20) << qPrintable(QColor(centre).name());
}

TEST(Hyr3DSceneViewGL, OverlaysRestoreTheState) {
	Hyr3DSceneView view;
	view.setSceneData({voxel({0, 0, 0}, {1, 1, 1}, "brick")}, {face({0, 0, 1}, 1, 1, "i")},
		{voxel({0, 0, 0}, {1, 1, 0.5}, "initial")}, {voxel({0, 0, 0.5}, {1, 1, 0.5}, "source")}, {});
	view.setInitialConditionVisible("initial", true);
	view.setFieldConditionVisible("source", true);
	X3D_HygrionGeometrie::OutputPreview preview;
	X3D_HygrionGeometrie::PreviewPoint point;
	point.m_point = {0.5, 0.5, 0.5};
	point.m_markerSize = {0.2, 0.2, 0.2};
	point.m_color = KOR::Color(255, 255, 0);
	preview.m_points.push_back(point);
	view.setOutputPreview(preview);
	view.resize(320, 240);
	view.show();
	ASSERT_TRUE(waitForExposed(view));
	ASSERT_FALSE(view.grabImage().isNull());
	ASSERT_TRUE(view.renderingAvailable());

	view.makeCurrent();
	QOpenGLFunctions * f = view.context()->functions();
	EXPECT_EQ(f->glGetError(), GLenum(GL_NO_ERROR));
	EXPECT_TRUE(f->glIsEnabled(GL_DEPTH_TEST));
	EXPECT_TRUE(f->glIsEnabled(GL_CULL_FACE));
	EXPECT_TRUE(f->glIsEnabled(GL_BLEND));
	GLboolean depthWrites = GL_FALSE;
	f->glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
	EXPECT_EQ(depthWrites, GL_TRUE);
	GLint polygonMode[2] = {0, 0};
	f->glGetIntegerv(GL_POLYGON_MODE, polygonMode);
	EXPECT_EQ(polygonMode[0], GL_FILL);
	GLfloat lineWidth = 0;
	f->glGetFloatv(GL_LINE_WIDTH, &lineWidth);
	EXPECT_EQ(lineWidth, 1.0f);
	EXPECT_EQ(f->glGetError(), GLenum(GL_NO_ERROR));
	view.doneCurrent();
}

TEST(Hyr3DSceneViewGL, BrokenShaderMeansNoRendering) {
	QTemporaryDir dir;
	const QString path = writeFile(dir, "broken.vert", brokenVertexShader);
	MessageCapture capture;
	ViewWithVertexShader view(path);
	view.resize(200, 150);
	view.show();
	ASSERT_TRUE(waitForExposed(view));
	view.grabImage();
	EXPECT_FALSE(view.renderingAvailable());
	EXPECT_EQ(capture.countStartingWith("Vertex shader errors:\n"), 1);
}
