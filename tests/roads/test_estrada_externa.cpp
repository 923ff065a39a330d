// The road of externa: filled by its issue.
