#version 330 core

// Coloured surfaces with flat normals, lit in the fragment stage.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 color;
layout(location = 2) in vec3 normal;

uniform mat4 worldToView;

out VS_OUT {
	vec3 FragPos;
	vec3 FragNormal;
	vec3 FragColor;
} vs_out;

void main() {
	vs_out.FragPos = position;
	vs_out.FragNormal = normal;
	vs_out.FragColor = color;
	gl_Position = worldToView * vec4(position, 1.0);
}
