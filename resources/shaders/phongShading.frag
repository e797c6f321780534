#version 330 core

// Blinn-Phong lighting with a white point light; the opacity is written as alpha.
in VS_OUT {
	vec3 FragPos;
	vec3 FragNormal;
	vec3 FragColor;
} fs_in;

uniform vec3 lightPos;
uniform vec3 viewPos;
uniform float opacity;

out vec4 FinalColor;

void main() {
	vec3 c = fs_in.FragColor;
	vec3 n = normalize(fs_in.FragNormal);
	vec3 ambient = 0.15 * c;
	vec3 L = normalize(lightPos - fs_in.FragPos);
	vec3 diffuse = vec3(max(dot(L, n), 0.0));
	vec3 V = normalize(viewPos - fs_in.FragPos);
	vec3 H = normalize(L + V);
	vec3 specular = vec3(pow(max(dot(n, H), 0.0), 64.0));
	vec3 lighting = (ambient + diffuse + specular) * c;
	FinalColor = vec4(lighting, opacity);
}
