// The road of bancada: filled by its issue.
