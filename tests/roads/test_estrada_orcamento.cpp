// The road of orcamento: filled by its issue.
