#ifndef Hyr3DShaderProgramH
#define Hyr3DShaderProgramH

#include <QList>
#include <QString>
#include <QStringList>

class QOpenGLShaderProgram;

/*! Description of one shader program of the 3D view: the resource paths of its vertex and
	fragment shader sources and the names of the uniforms that the owner sets, by their index in
	m_uniformNames. compileAndLink() builds the program object and resolves the uniform locations
	once; releaseProgram() deletes it.

	Copies share the program object (the pointer is copied) and never delete it: the owner keeps
	its programs by value in a list and releases each exactly once, through that list.
	Compile and link failures are only written to Qt's debug channel; a failed program is still
	bound and given uniform values like a good one (locations of -1 are ignored by OpenGL).
*/
class Hyr3DShaderProgram {
public:
	/*! Stores both paths; the lists stay empty and no program object exists. */
	Hyr3DShaderProgram(const QString & vertexShaderPath, const QString & fragmentShaderPath);

	/*! Creates the program object, compiles both shaders, links and resolves every name of
		m_uniformNames, whatever failed before. Needs a current OpenGL context; must not be
		called while a program object exists.
	*/
	void compileAndLink();
	/*! Deletes the program object, if any, and sets m_program to null. */
	void releaseProgram();

	QString					m_vertexShaderPath;
	QString					m_fragmentShaderPath;
	/*! Uniform names in the order in which the owner addresses them. */
	QStringList				m_uniformNames;
	/*! Location per uniform name, index for index; empty until compileAndLink. */
	QList<int>				m_uniformLocations;
	/*! The program object, not owned by a copy; null until compileAndLink. */
	QOpenGLShaderProgram *	m_program = nullptr;
};

#endif // Hyr3DShaderProgramH
