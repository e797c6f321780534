/*
 * Builds one OpenGL program from two source resources. The constructor stores the paths and makes
 * the sources available, compileAndLink needs them and a current context, and releaseProgram
 * permits a new build.
 */
#include "Hyr3DShaderProgram.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

#include <mutex>

// the shader sources are resources of this static library: registered once, on first use
static void registerShaderResources() {
	// This macro must be expanded outside any namespace, hence the file-level function.
	Q_INIT_RESOURCE(Hygrion6Shaders);
}

Hyr3DShaderProgram::Hyr3DShaderProgram(const QString & vertexShaderPath, const QString & fragmentShaderPath) :
	m_vertexShaderPath(vertexShaderPath), m_fragmentShaderPath(fragmentShaderPath)
{
	static std::once_flag registered;
	std::call_once(registered, registerShaderResources);
}

void Hyr3DShaderProgram::compileAndLink() {
	Q_ASSERT_X(m_program == nullptr, "Hyr3DShaderProgram::compileAndLink", "m_program == nullptr");
	m_program = new QOpenGLShaderProgram();
	if (!m_program->addShaderFromSourceFile(QOpenGLShader::Vertex, m_vertexShaderPath))
		qDebug() << "Vertex shader errors:\n" << m_program->log();
	if (!m_program->addShaderFromSourceFile(QOpenGLShader::Fragment, m_fragmentShaderPath))
		qDebug() << "Fragment shader errors:\n" << m_program->log();
	if (!m_program->link())
		qDebug() << "Shader linker errors:\n" << m_program->log();
	// Without this, a rebuild after releaseProgram would append behind the old locations and break
	// the index match with m_uniformNames.
	m_uniformLocations.clear();
	for (const QString & name : m_uniformNames)
		m_uniformLocations.append(m_program->uniformLocation(name));
}

void Hyr3DShaderProgram::releaseProgram() {
	delete m_program;
	m_program = nullptr;
}
