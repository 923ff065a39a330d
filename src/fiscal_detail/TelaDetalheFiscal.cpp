#include "TelaDetalheFiscal.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

Rotulo* TelaDetalheFiscal::rotulo(const QString& nome) const { return qobject_cast<Rotulo*>(controle(nome)); }

QString TelaDetalheFiscal::texto(const char* nome) const { return legenda(QString::fromLatin1(nome)); }

void TelaDetalheFiscal::mostrar(const char* nome) { molduras.at(QString::fromLatin1(nome))->show(); }

void TelaDetalheFiscal::ocultar(std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes) molduras.at(QString::fromLatin1(n))->hide();
}

Moldura* TelaDetalheFiscal::moldura(const char* nome, QWidget* pai, int x, int y, int l, int a, const char* legenda)
{
    auto* m = criar<Moldura>(QString::fromLatin1(nome), x, y, l, a, pai);
    m->setTitle(QString::fromUtf8(legenda));
    molduras[QString::fromLatin1(nome)] = m;
    return m;
}

void TelaDetalheFiscal::campos(QWidget* pai, int topo, std::initializer_list<std::pair<const char*, const char*>> lista,
                               int colunas)
{
    const int largura = (pai->width() * TWIPS_POR_PIXEL - 240) / colunas;
    int i = 0;
    for (auto [nome, legenda] : lista) {
        const QString n = QString::fromLatin1(nome);
        const int x = 120 + (i % colunas) * largura, y = topo + (i / colunas) * 540;
        auto* m = criar<Rotulo>(QStringLiteral("LBLM") + n.mid(3), x, y, largura - 120, 240, pai);
        m->setText(QString::fromUtf8(legenda));
        if (n.startsWith(QLatin1String("CMB"))) criar<Combo>(n, x, y + 240, largura - 120, 285, pai);
        else criar<Rotulo>(n, x, y + 240, largura - 120, 270, pai);
        ++i;
    }
}

void TelaDetalheFiscal::ocultos(QWidget* pai, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes) criarOculto<Rotulo>(QString::fromLatin1(n), pai);
}

}  // namespace fiscal_detail
