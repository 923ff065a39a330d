/*
 * Stands between a document and the real device: drawing and page calls are forwarded and, on the
 * way, copied into a list of pages, while measuring calls pass through without a trace. The list
 * and the paper format belong to the Gravador, and each device holds references to them, so the
 * record can be read after the device is gone. For the same reason the Gravador must outlive every
 * device it opened.
 */
#pragma once
// The printer of the printout benchmarks: the system's device, each run and page a document
// draws recorded as it passes, with the paper it was set to, for a bare program to draw again.

#include "platform/impressao.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace bench {

// The text runs of one page, in the order they were drawn.
struct Pagina {
    std::vector<plataforma::impressao::Trecho> trechos;
};

class Gravacao : public plataforma::impressao::Dispositivo {
public:
    Gravacao(std::unique_ptr<plataforma::impressao::Dispositivo> real, std::vector<Pagina>& paginas,
             plataforma::impressao::Formato& formato)
        : real_(std::move(real)), paginas_(paginas), formato_(formato)
    {
        // A page is open from the start without novaPagina() being called. escrever() uses back(),
        // which needs at least one page in the list.
        paginas_.emplace_back();
    }
    void definirFormato(const plataforma::impressao::Formato& f) override
    {
        formato_ = f;
        real_->definirFormato(f);
    }
    double largura() const override { return real_->largura(); }
    double altura() const override { return real_->altura(); }
    double larguraTexto(const plataforma::impressao::Fonte& f, const QString& t) const override
    {
        return real_->larguraTexto(f, t);
    }
    double larguraTrecho(const plataforma::impressao::Fonte& f, const QString& t) override
    {
        return real_->larguraTrecho(f, t);
    }
    double larguraMedia(const plataforma::impressao::Fonte& f) const override { return real_->larguraMedia(f); }
    double alturaLinha(const plataforma::impressao::Fonte& f) const override { return real_->alturaLinha(f); }
    double ascendente(const plataforma::impressao::Fonte& f) const override { return real_->ascendente(f); }
    void escrever(const plataforma::impressao::Trecho& t) override
    {
        paginas_.back().trechos.push_back(t);
        real_->escrever(t);
    }
    void novaPagina() override
    {
        paginas_.emplace_back();
        real_->novaPagina();
    }
    void continuarEmNovaPagina() override
    {
        // Recorded just as novaPagina() is, so the list does not tell which of the two calls began
        // a page.
        paginas_.emplace_back();
        real_->continuarEmNovaPagina();
    }
    void encerrar() override { real_->encerrar(); }

private:
    std::unique_ptr<plataforma::impressao::Dispositivo> real_;
    std::vector<Pagina>& paginas_;
    plataforma::impressao::Formato& formato_;
};

class Gravador : public plataforma::impressao::ImpressorasDoSistema {
public:
    QStringList instaladas() const override { return {}; }
    QString padrao() const override { return {}; }
    std::unique_ptr<plataforma::impressao::Dispositivo> abrir(const QString& impressora,
                                                               const plataforma::impressao::Formato& f) override
    {
        // A later definirFormato() overwrites this, so the last format set is the one kept. The
        // pages are not cleared: a second document opened on the same object adds its pages after
        // the first one's.
        formato = f;
        return std::make_unique<Gravacao>(ImpressorasDoSistema::abrir(impressora, f), paginas, formato);
    }
    std::vector<Pagina> paginas;
    plataforma::impressao::Formato formato;
};

// The family a bare writer draws a form's font in (the metric-compatible one).
inline QString familia(const QString& nome)
{
    // The comparison ignores case, and any name other than these two, an empty one included, gives
    // Liberation Sans.
    if (nome.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
    if (nome.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

}  // namespace bench
